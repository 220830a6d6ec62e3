# La simulación de un día entero (su libro, sus etapas y sus revisiones), una biblioteca que
# comparten la prueba del día (tests/dia) y su medida en grande (bench/dia_bench.cpp). Sólo
# usa la lógica: las mismas operaciones de datos que llaman las ventanas.
kesto_usa(tests/dia USA core sale admin results auction dayops reports)
# El escenario del día se arma con el constructor de escenarios de tests/support (y la base de
# pruebas que nombra). Sin la suite (scripts/bench compila sin ella) se declaran aquí.
if(NOT TARGET kesto_prueba_base)
  add_library(kesto_prueba_base OBJECT ${CMAKE_SOURCE_DIR}/tests/support/BaseDePrueba.cpp)
  target_include_directories(kesto_prueba_base PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(kesto_prueba_base PRIVATE ${KESTO_WARNINGS})
  target_link_libraries(kesto_prueba_base PUBLIC kesto_logica)
endif()
if(NOT TARGET kesto_prueba_escenarios)
  add_library(kesto_prueba_escenarios OBJECT ${CMAKE_SOURCE_DIR}/tests/support/Escenarios.cpp)
  target_compile_options(kesto_prueba_escenarios PRIVATE ${KESTO_WARNINGS})
  target_link_libraries(kesto_prueba_escenarios PUBLIC kesto_prueba_base kesto_logica)
endif()
if(NOT TARGET kesto_dia)
  file(GLOB dia_fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
  list(FILTER dia_fuentes EXCLUDE REGEX "_test\\.cpp$")
  add_library(kesto_dia OBJECT ${dia_fuentes})
  # Las cabeceras se nombran "dia/...", desde la carpeta de las pruebas.
  target_include_directories(kesto_dia PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(kesto_dia PRIVATE ${KESTO_WARNINGS})
  target_link_libraries(kesto_dia PUBLIC kesto_logica kesto_prueba_escenarios)
endif()
