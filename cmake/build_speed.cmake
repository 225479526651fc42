# What makes a build quicker without changing what it builds: the quickest
# linker at hand, less debug information where asked, and each target's
# Qt, standard and GoogleTest headers compiled once (precompiled headers).

# mold, else lld, else the compiler's own linker. MIRELO_LINKER names one
# (a -fuse-ld= value) or "default" for the compiler's own.
set(MIRELO_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld, else the compiler's), default, or a -fuse-ld= value")
include(CheckLinkerFlag)
if(MIRELO_LINKER STREQUAL "auto")
  foreach(_ld mold lld)
    check_linker_flag(CXX "-fuse-ld=${_ld}" MIRELO_LINKER_${_ld}_WORKS)
    if(MIRELO_LINKER_${_ld}_WORKS)
      target_link_options(mirelo_flags INTERFACE -fuse-ld=${_ld})
      message(STATUS "Linker: ${_ld}")
      break()
    endif()
  endforeach()
elseif(NOT MIRELO_LINKER STREQUAL "default")
  target_link_options(mirelo_flags INTERFACE -fuse-ld=${MIRELO_LINKER})
endif()

# Line tables only: stack traces and the sanitizers' reports keep their
# files and lines, objects and links get much smaller (CI sets it).
option(MIRELO_LINE_TABLES_ONLY "Debug information of line tables only (-g1)" OFF)
if(MIRELO_LINE_TABLES_ONLY)
  target_compile_options(mirelo_flags INTERFACE -g1)
endif()

# Precompiled headers pay off on a build from scratch. Under a compiler
# cache they do not: a precompiled header is never the same file twice, so
# every object after it would miss the cache. Off until a whole build and
# test run with them has been measured on two cores (each header takes
# about 170 MB of disk with line tables).
option(MIRELO_PCH "Precompile each target's Qt, standard and GoogleTest headers" OFF)

# The warnings GCC gives wrongly on a precompiled header's standard headers.
set(MIRELO_PCH_GCC_QUIET -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)

# Targets with fewer sources than this between them compile their headers
# as they come.
set(MIRELO_PCH_MIN_SOURCES 3)

set(_mirelo_pch_std
  <algorithm> <array> <chrono> <cstddef> <cstdint> <cstdlib> <deque> <filesystem>
  <fstream> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
  <string> <string_view> <utility> <variant> <vector>)
set(_mirelo_pch_Qt6_Core <QString> <QStringList> <QByteArray> <QPointer> <QElapsedTimer> <QTemporaryDir>)
set(_mirelo_pch_Qt6_Gui <QColor> <QFont> <QFontMetrics> <QImage> <QKeyEvent> <QPainter>)
set(_mirelo_pch_Qt6_Widgets <QWidget> <QApplication>)
set(_mirelo_pch_Qt6_Test <QTest>)
set(_mirelo_pch_GTest_gtest <gtest/gtest.h>)
set(_mirelo_pch_GTest_gmock <gmock/gmock.h>)

# The names of the targets whose usage requirements (definitions, include
# folders, options) a target compiles with: those it links, and those they
# pass on (not what they link privately).
function(_mirelo_compile_closure out target)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_todo ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(_todo ${target} LINK_LIBRARIES)
  endif()
  if(NOT _todo)
    set(_todo)
  endif()
  set(_seen)
  while(_todo)
    list(POP_FRONT _todo _lib)
    # Generator expressions ($<LINK_ONLY:...> among them) and the markers of
    # links made from another folder (::@...) bring nothing to compile with.
    if(_lib MATCHES "^(\\$<|::@)" OR _lib IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_lib})
    # Imported targets found in a folder below (Qt6::Test, GTest::gtest) are
    # not seen from here: their names are enough.
    if(NOT TARGET ${_lib})
      continue()
    endif()
    get_target_property(_alias ${_lib} ALIASED_TARGET)
    if(_alias)
      list(APPEND _todo ${_alias})
      continue()
    endif()
    get_target_property(_deps ${_lib} INTERFACE_LINK_LIBRARIES)
    if(_deps)
      list(APPEND _todo ${_deps})
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# What a target's compilations depend on: its own settings and the usage
# requirements of what it compiles with. Targets of one signature compile
# with the same flags and can share one precompiled header.
function(_mirelo_compile_signature out target closure)
  get_target_property(_type ${target} TYPE)
  set(_sig "type=${_type}")
  foreach(_property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                    POSITION_INDEPENDENT_CODE CXX_STANDARD AUTOMOC)
    get_target_property(_value ${target} ${_property})
    string(APPEND _sig "|${_property}=${_value}")
  endforeach()
  foreach(_lib ${closure})
    string(APPEND _sig "|${_lib}")
    if(TARGET ${_lib})
      foreach(_property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS
                        INTERFACE_INCLUDE_DIRECTORIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES
                        INTERFACE_COMPILE_FEATURES INTERFACE_POSITION_INDEPENDENT_CODE)
        get_target_property(_value ${_lib} ${_property})
        if(_value)
          string(APPEND _sig ":${_property}=${_value}")
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out} "${_sig}" PARENT_SCOPE)
endfunction()

function(_mirelo_targets_below out dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_dirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_dirs})
    _mirelo_targets_below(_more ${_sub})
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# Gives the libraries and programs of ours (those compiling with
# mirelo_flags) their precompiled header: the standard headers, and the Qt
# and GoogleTest headers of the modules they compile with. The small targets
# of one signature share that of the largest, when they have enough sources
# between them. Called once after every folder, so that a
# target added anywhere gets it without a line of its own.
function(mirelo_precompile_headers)
  if(NOT MIRELO_PCH)
    return()
  endif()
  _mirelo_targets_below(_targets ${CMAKE_SOURCE_DIR})
  set(_groups)
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_own ${_target} PRECOMPILE_HEADERS)
    get_target_property(_reuse ${_target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(_own OR _reuse)
      continue()
    endif()
    get_target_property(_sources ${_target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH _sources _n)
    if(_n EQUAL 0)
      continue()
    endif()
    _mirelo_compile_closure(_links ${_target})
    if(NOT "mirelo_flags" IN_LIST _links)
      continue()
    endif()
    list(SORT _links)
    _mirelo_compile_signature(_sig ${_target} "${_links}")
    string(MD5 _group "${_sig}")
    if(NOT _group IN_LIST _groups)
      list(APPEND _groups ${_group})
      set(_members_${_group})
      set(_sources_${_group} 0)
      set(_host_${_group} ${_target})
      set(_host_sources_${_group} ${_n})
      set(_links_${_group} ${_links})
    elseif(_n GREATER _host_sources_${_group})
      set(_host_${_group} ${_target})
      set(_host_sources_${_group} ${_n})
    endif()
    list(APPEND _members_${_group} ${_target})
    math(EXPR _sources_${_group} "${_sources_${_group}} + ${_n}")
  endforeach()

  set(_hosts 0)
  set(_users 0)
  foreach(_group ${_groups})
    # Fewer sources than this between them: a precompiled header would cost
    # more than it saves.
    if(_sources_${_group} LESS MIRELO_PCH_MIN_SOURCES)
      continue()
    endif()
    set(_links ${_links_${_group}})
    set(_headers ${_mirelo_pch_std})
    foreach(_module Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
      if(_module IN_LIST _links)
        string(REPLACE "::" "_" _name ${_module})
        list(APPEND _headers ${_mirelo_pch_${_name}})
      endif()
    endforeach()
    # gtest_main and gmock bring GoogleTest itself.
    if(NOT "GTest::gtest" IN_LIST _links AND ("GTest::gtest_main" IN_LIST _links OR "GTest::gmock" IN_LIST _links))
      list(APPEND _headers ${_mirelo_pch_GTest_gtest})
    endif()
    # A target with sources enough has its own, so that no large target
    # waits for another to be built; the small ones share the host's.
    set(_host ${_host_${_group}})
    foreach(_member ${_members_${_group}})
      get_target_property(_sources ${_member} SOURCES)
      list(FILTER _sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
      list(LENGTH _sources _n)
      if(_member STREQUAL _host OR NOT _n LESS MIRELO_PCH_MIN_SOURCES)
        target_precompile_headers(${_member} PRIVATE ${_headers})
        math(EXPR _hosts "${_hosts} + 1")
      endif()
    endforeach()
    foreach(_member ${_members_${_group}})
      get_target_property(_own ${_member} PRECOMPILE_HEADERS)
      if(NOT _own)
        target_precompile_headers(${_member} REUSE_FROM ${_host})
        math(EXPR _users "${_users} + 1")
      endif()
      # GCC 12 takes the standard headers out of a precompiled header as
      # no system headers, so its known false alarm inside libstdc++'s
      # string copies (GCC bug 105329, as for -Wno-restrict in the
      # top-level CMakeLists.txt) lands on our code. Builds without
      # precompiled headers (those under a compiler cache) keep the warnings.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${_member} PRIVATE ${MIRELO_PCH_GCC_QUIET})
      endif()
    endforeach()
  endforeach()
  message(STATUS "Precompiled headers: ${_hosts} compiled, ${_users} targets share one")
endfunction()
