ostrel_bench(pipeline_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/pipeline_bench.cpp
  DEPS ostrel_main ostrel_server ostrel_decoder ostrel_outputs ostrel_stdout ostrel_logger)
