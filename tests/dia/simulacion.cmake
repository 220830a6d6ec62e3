# La simulación de un día entero (su libro, sus etapas y sus revisiones), una biblioteca que
# comparten la prueba del día (tests/dia) y su medida en grande (bench/dia_bench.cpp).
kesto_usa(tests/dia USA core sale admin results auction dayops reports)
if(NOT TARGET kesto_dia)
  file(GLOB dia_fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
  list(FILTER dia_fuentes EXCLUDE REGEX "_test\\.cpp$")
  add_library(kesto_dia STATIC ${dia_fuentes})
  # Las cabeceras se nombran "dia/...", desde la carpeta de las pruebas.
  target_include_directories(kesto_dia PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(kesto_dia PRIVATE ${KESTO_WARNINGS})
  target_link_libraries(kesto_dia PUBLIC kesto)
endif()
