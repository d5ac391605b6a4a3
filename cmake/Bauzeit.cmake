# Settings that make a build faster without changing what it builds.
#
# WELLAR_SHARED_LIBS  the project's libraries as shared libraries (default ON): the
#                     programs and the test programs link one copy each instead of
#                     each its own copy of the static libraries; a change in one
#                     source file relinks one library, not every test program.
# WELLAR_PCH          precompiled headers (default ON): the Qt and standard headers
#                     that most files include, compiled once per target.
# WELLAR_UNITY        unity builds (default ON): the source files of a target are
#                     compiled in batches of WELLAR_UNITY_BATCH files, one compiler
#                     run each. A file whose file-local names (anonymous namespace,
#                     static) meet the same name in another file of its batch has a
#                     higher level in cmake/Unitystufen.txt: each level is batched
#                     on its own, so such files meet other partners; from level 4
#                     on a file is compiled on its own.
# WELLAR_TEST_DEBUG   debug level of the test programs' own objects (default -g1:
#                     line tables, enough for a backtrace).
# A faster linker (mold, else lld) is used where it is installed.

option(WELLAR_SHARED_LIBS "Die Bibliotheken des Projekts als gemeinsame Bibliotheken bauen" ON)
option(WELLAR_PCH "Vorkompilierte Header verwenden" ON)
set(WELLAR_TEST_DEBUG "-g1" CACHE STRING "Debug-Stufe der Testprogramme")
option(WELLAR_UNITY "Quelldateien stapelweise übersetzen (Unity-Build)" ON)
set(WELLAR_UNITY_BATCH 16 CACHE STRING "Dateien je Unity-Stapel")

# The unity level of the files that need one: "path level" a line, the path from the
# source root. Files not listed have level 0.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/Unitystufen.txt _zeilen REGEX "^[^#]")
foreach(_zeile ${_zeilen})
  string(REGEX MATCH "^([^ ]+) +([0-9]+)" _treffer "${_zeile}")
  if(_treffer)
    set(WELLAR_STUFE_${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
if(WELLAR_UNITY)
  # Test fixtures in an anonymous namespace are reported in a unity batch only, where
  # their file is included by another; on their own they are not.
  add_compile_options(-Wno-subobject-linkage)
endif()

if(WELLAR_SHARED_LIBS)
  set(WELLAR_LIB_ART SHARED)
  # A changed library is loaded afresh at the next start: the programs that link it
  # need no new link.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  set(WELLAR_LIB_ART STATIC)
endif()

include(CheckLinkerFlag)
foreach(_linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${_linker}" WELLAR_LINKER_${_linker})
  if(WELLAR_LINKER_${_linker})
    add_link_options(-fuse-ld=${_linker})
    break()
  endif()
endforeach()

# The headers behind the precompiled header of a target, by what the target links.
set(WELLAR_PCH_KERN
    <algorithm> <array> <functional> <map> <memory> <optional> <set> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QRegularExpression> <QSet> <QString> <QStringList>)
set(WELLAR_PCH_FENSTER
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFileDialog> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QPlainTextEdit>
    <QPushButton> <QRadioButton> <QSpinBox> <QTimer> <QVBoxLayout>)
set(WELLAR_PCH_TEST <gtest/gtest.h> <QTemporaryDir>)

# True in out when target (or what it links, at any depth) links one of the names.
function(_wellar_linkt target namen out)
  set(_gesehen "")
  set(_offen ${target})
  while(_offen)
    list(POP_FRONT _offen _t)
    if(_t IN_LIST _gesehen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _gesehen ${_t})
    get_target_property(_alias ${_t} ALIASED_TARGET)
    if(_alias)
      list(APPEND _offen ${_alias})
    endif()
    foreach(_prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_libs ${_t} ${_prop})
      if(_libs)
        foreach(_l ${_libs})
          if(_l IN_LIST namen)
            set(${out} TRUE PARENT_SCOPE)
            return()
          endif()
          list(APPEND _offen ${_l})
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(_wellar_ziele dir out)
  get_property(_ziele DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_unter DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_u ${_unter})
    _wellar_ziele(${_u} _uz)
    list(APPEND _ziele ${_uz})
  endforeach()
  set(${out} ${_ziele} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists.txt, when every target exists.
function(wellar_bauzeit_anwenden)
  _wellar_ziele(${CMAKE_SOURCE_DIR} _ziele)
  foreach(_z ${_ziele})
    get_target_property(_typ ${_z} TYPE)
    if(NOT _typ MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$")
      continue()
    endif()
    _wellar_linkt(${_z} "GTest::gtest;GTest::GTest;gtest" _ist_test)
    if(_ist_test)
      target_compile_options(${_z} PRIVATE ${WELLAR_TEST_DEBUG})
      # Test fixtures write record files without a Schreibrecht (recordfile.h).
      target_compile_definitions(${_z} PRIVATE WELLAR_TESTZUGANG)
    endif()
    if(WELLAR_UNITY)
      # Batches by level: the files of level 0 in batches of WELLAR_UNITY_BATCH in
      # their order, then the files of level 1 in batches of their own, and so on.
      set_target_properties(${_z} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      get_target_property(_quellen ${_z} SOURCES)
      get_target_property(_zielordner ${_z} SOURCE_DIR)
      set(_anzahl 0)
      foreach(_q ${_quellen})
        if(NOT _q MATCHES "[.]cpp$")
          continue()
        endif()
        get_filename_component(_pfad ${_q} ABSOLUTE BASE_DIR ${_zielordner})
        set(_stufe 0)
        if(DEFINED WELLAR_STUFE_${_pfad})
          set(_stufe ${WELLAR_STUFE_${_pfad}})
        endif()
        if(_stufe GREATER_EQUAL 4)
          # Compiled on its own.
          math(EXPR _anzahl "${_anzahl} + 1")
          continue()
        endif()
        if(NOT DEFINED _im_stapel_${_stufe})
          set(_im_stapel_${_stufe} 0)
          set(_stapel_${_stufe} 0)
        endif()
        if(_im_stapel_${_stufe} EQUAL 0)
          math(EXPR _anzahl "${_anzahl} + 1")
        endif()
        set_source_files_properties(${_pfad} TARGET_DIRECTORY ${_z} PROPERTIES
                                    UNITY_GROUP "s${_stufe}_${_stapel_${_stufe}}")
        math(EXPR _im_stapel_${_stufe} "${_im_stapel_${_stufe}} + 1")
        if(_im_stapel_${_stufe} EQUAL WELLAR_UNITY_BATCH)
          set(_im_stapel_${_stufe} 0)
          math(EXPR _stapel_${_stufe} "${_stapel_${_stufe}} + 1")
        endif()
      endforeach()
      foreach(_stufe RANGE 0 9)
        unset(_im_stapel_${_stufe})
        unset(_stapel_${_stufe})
      endforeach()
    else()
      get_target_property(_quellen ${_z} SOURCES)
      list(FILTER _quellen INCLUDE REGEX "[.]cpp$")
      list(LENGTH _quellen _anzahl)
    endif()
    # A header compiled for less than four compiler runs saves nothing.
    if(NOT WELLAR_PCH OR _anzahl LESS 4)
      continue()
    endif()
    set(_kopf ${WELLAR_PCH_KERN})
    _wellar_linkt(${_z} "Qt6::Widgets" _fenster)
    if(_fenster)
      list(APPEND _kopf ${WELLAR_PCH_FENSTER})
    endif()
    if(_ist_test)
      list(APPEND _kopf ${WELLAR_PCH_TEST})
    endif()
    target_precompile_headers(${_z} PRIVATE ${_kopf})
  endforeach()
endfunction()
