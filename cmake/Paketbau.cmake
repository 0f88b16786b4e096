# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE).
#
# Without dpkg-shlibdeps CPack would build the Debian package anyway, with
# none of the libraries the programs link in its Depends line; refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(GRAPHEN_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT GRAPHEN_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps fehlt (Paket dpkg-dev): ohne es fehlten "
                        "dem Paket die Bibliotheken, die die Programme brauchen.")
  endif()
endif()
