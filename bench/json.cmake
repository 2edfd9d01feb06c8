ostrel_bench(json_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/json_bench.cpp DEPS ostrel_jsonenc ostrel_maputils)
