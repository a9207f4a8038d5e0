# Makes the C++ source that holds quorvel-html's page (cmake -P): the page
# template with its style sheet and one module script put in, the script
# being the bundled three.js (third_party/three/three.bundle.js, which sets
# `three`) and the viewer's modules and shaders (joined by
# join_modules.cmake). The Content-Security-Policy names the script and the
# style by their SHA-256, so the browser runs no other script.
# The joined viewer is squeezed by SQUEEZE (quorvel-page-squeeze) before it is
# put in; the bundle comes minified.
# Variables: PAGE_DIR (src/draw/html/page), THREE_DIR (third_party/three),
# SQUEEZE, OUTPUT.

function(read_text path out)
  file(READ ${path} text)
  string(REPLACE "\r" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/join_modules.cmake)

# The SHA-256 of `text` in base64, as a Content-Security-Policy source names it.
function(sha256_base64 text out)
  string(SHA256 hex "${text}")
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(result "")
  foreach(start RANGE 0 60 6)
    math(EXPR left "64 - ${start}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${start} ${left} part)
    if(left EQUAL 6)
      set(chars 4)
    else()
      # The last two bytes: padded to three, three characters and "=".
      set(part "${part}00")
      set(chars 3)
    endif()
    math(EXPR value "0x${part}")
    foreach(index RANGE 1 ${chars})
      math(EXPR digit "(${value} >> (24 - 6 * ${index})) & 63")
      string(SUBSTRING "${alphabet}" ${digit} 1 char)
      string(APPEND result "${char}")
    endforeach()
  endforeach()
  set(${out} "sha256-${result}=" PARENT_SCOPE)
endfunction()

read_text(${THREE_DIR}/three.bundle.js bundle)
join_modules(${PAGE_DIR} viewer)
read_text(${PAGE_DIR}/page.css style)
read_text(${PAGE_DIR}/page.html page)

# The bundle holds only the classes the viewer's modules took from `three`
# when it was made: a class taken since is caught here, before any page is
# written.
string(REGEX MATCHALL "const {[^}]*} = three;" taken "${viewer}")
string(REGEX REPLACE "(const {|} = three;|[ \n])" "" taken "${taken}")
string(REPLACE "," ";" taken "${taken}")
foreach(name IN LISTS taken)
  if(name AND NOT bundle MATCHES "[{,]${name}:\\(\\)=>")
    message(FATAL_ERROR "three.bundle.js lacks ${name}, which the viewer uses: run third_party/three/update_bundle.sh")
  endif()
endforeach()
file(WRITE ${OUTPUT}.viewer.js "${viewer}")
execute_process(COMMAND ${SQUEEZE} ${OUTPUT}.viewer.js ${OUTPUT}.squeezed.js RESULT_VARIABLE squeezed ERROR_VARIABLE why)
if(NOT squeezed EQUAL 0)
  message(FATAL_ERROR "the viewer's joined script (${OUTPUT}.viewer.js) could not be squeezed: ${why}")
endif()
read_text(${OUTPUT}.squeezed.js viewer)
file(REMOVE ${OUTPUT}.viewer.js ${OUTPUT}.squeezed.js)
string(CONCAT script "${bundle}\n${viewer}")
string(TOLOWER "${script}" lower)
string(FIND "${lower}" "</script" closing)
string(FIND "${lower}" "<!--" comment)
if(NOT closing EQUAL -1 OR NOT comment EQUAL -1)
  message(FATAL_ERROR "the page's script holds \"</script\" or \"<!--\", which would end it early")
endif()
string(TOLOWER "${style}" lower)
string(FIND "${lower}" "</style" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "the page's style sheet holds \"</style\"")
endif()

sha256_base64("${script}" script_hash)
sha256_base64("${style}" style_hash)
string(REPLACE "@SCRIPT_HASH@" "${script_hash}" page "${page}")
string(REPLACE "@STYLE_HASH@" "${style_hash}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")

string(FIND "${page}" "<!--title-->" title_at)
string(FIND "${page}" "<!--data-->" data_at)
if(title_at EQUAL -1 OR data_at EQUAL -1)
  message(FATAL_ERROR "page.html lacks <!--title--> or <!--data-->")
endif()
string(SUBSTRING "${page}" 0 ${title_at} before_title)
math(EXPR after_title "${title_at} + 12")
math(EXPR between "${data_at} - ${after_title}")
string(SUBSTRING "${page}" ${after_title} ${between} before_data)
math(EXPR after_data "${data_at} + 11")
string(SUBSTRING "${page}" ${after_data} -1 tail)

set(delimiter "quorvel_page")
string(FIND "${page}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "the page holds the raw-string delimiter )${delimiter}\"")
endif()
file(WRITE ${OUTPUT}.new
  "// Made by cmake/embed_page.cmake from src/draw/html/page/ and third_party/three/; do not edit.\n"
  "#include \"html/page_template.hpp\"\n\n"
  "namespace quorvel::html::page {\n\n"
  "extern const std::string_view kBeforeTitle = R\"${delimiter}(${before_title})${delimiter}\";\n"
  "extern const std::string_view kBeforeData = R\"${delimiter}(${before_data})${delimiter}\";\n"
  "extern const std::string_view kAfterData = R\"${delimiter}(${tail})${delimiter}\";\n\n"
  "}  // namespace quorvel::html::page\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
