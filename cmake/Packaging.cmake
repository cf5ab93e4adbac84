# What `cmake --install` puts in place, and the Debian package built from it
# (scripts/package.sh). Only the executable and its documentation go out: the
# keytree tool, the tests and the fuzz targets stay in the build folder.
#
# TAVRIN_VERSION, set in the top-level CMakeLists.txt, is the one place the
# version is written; the package version is that text without its leading
# "v".
include(GNUInstallDirs)

string(REGEX REPLACE "^v" "" TAVRIN_PACKAGE_VERSION "${TAVRIN_VERSION}")
set(TAVRIN_MAINTAINER
    "Seed 72a49450 maintainers <maintainers@users.noreply.c-seed-72a49450.example>"
    CACHE STRING "The package's maintainer, as Debian's Maintainer field writes it")

install(TARGETS tavrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES
          examples/config.env
          examples/config.hcl
          examples/config.ini
          examples/config.json
          examples/config.properties
          examples/config.toml
          examples/config.yaml
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

if(UNIX)
  # The manual page and the changelog go out compressed as Debian wants them:
  # gzip -9 without name or time stamp, so one text always gives one file.
  find_program(TAVRIN_GZIP gzip REQUIRED)

  # A native package's changelog: one entry for the version being built,
  # dated by SOURCE_DATE_EPOCH when that is set (scripts/package.sh sets it to
  # the commit's time).
  string(TIMESTAMP TAVRIN_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(packaging/changelog.in packaging/changelog @ONLY)

  set(out ${CMAKE_BINARY_DIR}/packaging)
  foreach(input ${CMAKE_SOURCE_DIR}/doc/tavrin.1 ${out}/changelog)
    get_filename_component(name ${input} NAME)
    add_custom_command(
      OUTPUT ${out}/${name}.gz
      COMMAND ${TAVRIN_GZIP} -9n -c ${input} > ${out}/${name}.gz
      DEPENDS ${input}
      COMMENT "Compressing ${name}")
  endforeach()
  add_custom_target(tavrin_docs ALL DEPENDS ${out}/tavrin.1.gz ${out}/changelog.gz)

  install(FILES ${out}/tavrin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # Only the Debian package carries lintian's overrides (scripts/package.sh).
  option(TAVRIN_LINTIAN_OVERRIDES "Install lintian's overrides for the package" OFF)
  if(TAVRIN_LINTIAN_OVERRIDES)
    install(FILES packaging/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavrin)
  endif()
endif()

set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VERSION ${TAVRIN_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "${TAVRIN_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${TAVRIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TAVRIN_SUMMARY}")
set(CPACK_STRIP_FILES ON)
if(UNIX)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRIN_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Depends comes from the executable itself, through dpkg-shlibdeps.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # A cross build's package is of the target's architecture, not this
  # machine's (scripts/package.sh --arch arm64).
  if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  endif()
  # CPack puts the summary above this as the Description's first line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "tavrin initialises a service's internationalisation files. It reads one
configuration file (JSON, YAML, TOML, HCL, INI, properties or dotenv) that
names a source and a destination directory, echoes the configuration as
indented JSON, and mirrors the source tree into the destination: directories
are created, files copied with their bytes and read-only state, and nothing is
ever deleted. Environment variables override the file's values.")
endif()
include(CPack)
