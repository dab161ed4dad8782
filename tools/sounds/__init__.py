"""The game's sounds. A clip is a NumPy array of mono samples at `synth.RATE`."""
