# Hardening of the Release build, as Debian builds its packages
# (dpkg-buildflags with hardening=+all): fortified C library calls, stack
# protector, format checks, read-only relocations bound at start-up.
# Position-independent executables are the compiler's default on Debian.
#
# Only the Release build: the sanitizers of the Debug and fuzz builds do
# their own checking and do not mix with _FORTIFY_SOURCE.

include(CheckCXXCompilerFlag)

set(graphen_haertung
    -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2
    -fstack-protector-strong
    -Wformat -Werror=format-security)
foreach(schalter IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "GRAPHEN_HAT${schalter}" ergebnis)
  check_cxx_compiler_flag(${schalter} ${ergebnis})
  if(${ergebnis})
    list(APPEND graphen_haertung ${schalter})
  endif()
endforeach()

if(NOT GRAPHEN_SANITIZE)
  add_compile_options("$<$<CONFIG:Release>:${graphen_haertung}>")
  add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")
endif()
