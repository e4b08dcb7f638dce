# cmake -DSOURCE=<file> -DOUTPUT=<file.gz> -P GzipFile.cmake
#
# Compresses one file the way Debian wants documentation and man pages:
# best compression, no file name or time stamp in the header, so the same
# source always gives the same bytes.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
execute_process(COMMAND "${GZIP_EXECUTABLE}" -9 -n -c "${SOURCE}"
                OUTPUT_FILE "${OUTPUT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip ${SOURCE} failed: ${result}")
endif()
