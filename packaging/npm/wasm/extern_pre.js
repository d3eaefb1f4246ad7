// The module is one file with the binary inside: in node it reads no file, so
// the directory it would read from is never used. An ES module has no
// __dirname of its own.
var __dirname = '.';
