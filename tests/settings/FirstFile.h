#pragma once
// The bytes of the settings file that a program which starts without one writes when it
// closes unchanged: the twenty lines, in code page 932, each ending in CR LF.

#include <string>

namespace parumin::testing {

inline const std::string kFirstFile =
    "[mondaisuu]\r\n"
    "mondaisuu=2\r\n"
    "[seigenjikan]\r\n"
    "seigenjikan=60\r\n"
    "[syurui]\r\n"
    "syurui=\x82\xAD\x82\xE8\x82\xA0\x82\xAA\x82\xE8\x82\xA0\x82\xE8\x82\xCC\x82\xBD\x82\xB5\x82\xB4\x82\xF1\r\n"
    "[kigou]\r\n"
    "kigou=\x81{\r\n"
    "[namae]\r\n"
    "namae=\r\n"
    "[\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3]\r\n"
    "\x8C\xB8\x93_\x82\xCC\x97L\x96\xB3=\x8C\xB8\x93_\x82\xA0\x82\xE8\r\n"
    "[\x94{\x97\xA6\x82\xCC\x90\xDD\x92\xE8]\r\n"
    "\x8CJ\x96\xB3\x91\xAB\x8EZ=0\r\n"
    "\x8CJ\x97L\x91\xAB\x8EZ=1\r\n"
    "\x8D\xAC\x8D\x87\x91\xAB\x8EZ=0.5\r\n"
    "\x8CJ\x96\xB3\x88\xF8\x8EZ=0\r\n"
    "\x8CJ\x97L\x88\xF8\x8EZ=1\r\n"
    "\x8D\xAC\x8D\x87\x88\xF8\x8EZ=0.5\r\n"
    "\x8A|\x8EZ=1.5\r\n";

}  // namespace parumin::testing
