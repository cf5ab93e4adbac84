# libfyaml comes from the dependency prefix that scripts/target-deps.sh makes
# for the target being built: Debian's source built one way for every target,
# with the project's own list header (cmake/libfyaml/). Never from a system
# folder, where Debian's own build of it may lie.
#
# The cross toolchain files set TAVRIN_DEPS; a native build takes
# $TAVRIN_LINUX_DEPS or ~/.cache/tavrin-linux, as the script does.
if(NOT TAVRIN_DEPS)
  if(DEFINED ENV{TAVRIN_LINUX_DEPS})
    set(TAVRIN_DEPS "$ENV{TAVRIN_LINUX_DEPS}")
  else()
    set(TAVRIN_DEPS "$ENV{HOME}/.cache/tavrin-linux")
  endif()
endif()
set(TAVRIN_DEPS "${TAVRIN_DEPS}" CACHE PATH "The prefix scripts/target-deps.sh made for this build's target")

if(NOT EXISTS "${TAVRIN_DEPS}/lib/libfyaml.a" OR NOT EXISTS "${TAVRIN_DEPS}/include/libfyaml.h")
  message(FATAL_ERROR "No libfyaml in ${TAVRIN_DEPS}: scripts/target-deps.sh makes it "
                      "(scripts/build.sh and the other build scripts run it)")
endif()
add_library(tavrin_fyaml STATIC IMPORTED GLOBAL)
set_target_properties(tavrin_fyaml PROPERTIES
  IMPORTED_LOCATION "${TAVRIN_DEPS}/lib/libfyaml.a"
  INTERFACE_INCLUDE_DIRECTORIES "${TAVRIN_DEPS}/include")
