# Precompiled headers: the Qt and GoogleTest headers are most of each source's
# cost. A header is reused only under the same code-model flags and macros, so
# the Qt flavours are built once and shared (every Qt target is compiled
# position-independent, as Qt asks), while a suite without Qt of its own gets
# its own copy of the GoogleTest header.
# kavri_use_pch(target qt|test|qt_test)
set(kavri_pch_dir ${CMAKE_CURRENT_LIST_DIR}/pch)

function(kavri_pch_host flavour)
  set(host kavri_pch_${flavour})
  if(TARGET ${host})
    return()
  endif()
  add_library(${host} STATIC ${kavri_pch_dir}/pch_host.cpp)
  target_link_libraries(${host} PRIVATE ${ARGN})
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${host} PRIVATE ${kavri_pch_dir}/${flavour}_pch.h)
endfunction()

function(kavri_use_pch target flavour)
  if(flavour STREQUAL "qt")
    kavri_pch_host(qt Qt6::Widgets Qt6::PrintSupport)
  elseif(flavour STREQUAL "qt_test")
    kavri_pch_host(qt_test Qt6::Widgets Qt6::PrintSupport GTest::gtest GTest::gmock)
    target_compile_options(kavri_pch_qt_test PRIVATE ${KAVRI_TEST_CODE_OPTIONS})
  elseif(flavour STREQUAL "test")
    target_precompile_headers(${target} PRIVATE ${kavri_pch_dir}/test_pch.h)
    return()
  else()
    message(FATAL_ERROR "kavri_use_pch: unknown flavour ${flavour}")
  endif()
  target_precompile_headers(${target} REUSE_FROM kavri_pch_${flavour})
endfunction()
