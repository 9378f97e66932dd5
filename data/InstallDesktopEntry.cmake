# Installs the menu entry with Exec naming the installed program, by its full path unless it is
# in /usr/bin or /usr/local/bin. Run by `cmake --install` (and by CPack, which installs with
# DESTDIR), where CMAKE_INSTALL_PREFIX is the prefix being installed to; the PARUMIN_* variables
# are set just before it (see CMakeLists.txt).
set(bindir "${PARUMIN_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
  set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(applications "${PARUMIN_APPLICATIONS_DIR}")
if(NOT IS_ABSOLUTE "${applications}")
  set(applications "${CMAKE_INSTALL_PREFIX}/${applications}")
endif()

# A program in a folder that every session's PATH holds is started by its name, as
# distribution packages do; the entry then names no prefix at all.
set(program "${bindir}/parumin")
if(bindir MATCHES "^/usr(/local)?/bin/?$")
  set(program parumin)
endif()

# "%" starts a field code in Exec. A path with any other character the entry format reserves is
# quoted as it asks: inside the quotes \ " ` $ take a backslash, and then every backslash is
# doubled once more for the string value.
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[^A-Za-z0-9_./+%:,=@-]")
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()

file(READ "${PARUMIN_DESKTOP_SOURCE}" entry)
string(FIND "${entry}" "\nExec=parumin\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PARUMIN_DESKTOP_SOURCE} has no line Exec=parumin to complete")
endif()
string(REPLACE "\nExec=parumin\n" "\nExec=${program}\n" entry "${entry}")
# A folder of its own for each prefix: installs into two prefixes may run at once.
string(MD5 key "${applications}")
file(WRITE "${PARUMIN_ENTRY_WORK}/entry-${key}/parumin.desktop" "${entry}")
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${PARUMIN_ENTRY_WORK}/entry-${key}/parumin.desktop")
