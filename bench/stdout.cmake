ostrel_bench(stdout_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/stdout_bench.cpp
  DEPS ostrel_queue ostrel_decode ostrel_outputs ostrel_stdout ostrel_logger)
