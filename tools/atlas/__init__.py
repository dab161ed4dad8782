"""The world map and the flags of the atlas."""
