"""The game's drawings. Each family's module has a `sprites()` that yields (name, SVG text)."""
