// Replaced by the drawing code.
