# Joins the viewer's modules (src/draw/html/page/*.js, in the order of
# modules.txt) and its shaders (src/draw/html/page/*.glsl) into one script, with
# no loading at run time. Included by embed_page.cmake.
#
# Each module becomes a function called once, whose result is its exports:
#   module decode.js              ->  const module_decode = (() => { ...; return { a, b }; })();
#   import { a, b } from './x.js' ->  const { a, b } = module_x;   (x listed before)
#   import { A } from 'three'     ->  const { A } = three;         (the bundled library)
#   import { shaders } from 'shaders' -> shaders.<file stem>: the text of each .glsl file,
#                                       squeezed
#   export function|const|class|let name  ->  the same declaration, name among the results
# Module file names are lower case words joined by "_"; imports are the
# braced form only (no default, namespace or "as"), and exports are
# declarations (no lists, no default), as the page's ESLint rules hold them.

# The JavaScript string literal of `text`, in single quotes.
function(js_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "'" "\\'" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# A shader's text without its comments, the blanks that start and end its
# lines and its empty lines; its line breaks stay, since the preprocessor's
# directives end at them.
function(squeeze_shader text out)
  if(text MATCHES "/\\*")
    message(FATAL_ERROR "a shader of the page holds a \"/*\" comment, which the join does not take out")
  endif()
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "[ \t]*\n[ \t\n]*" "\n" text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

# Sets `out` to the joined modules of `page_dir`, to be put after the
# definition of `three`.
function(join_modules page_dir out)
  file(GLOB shader_files ${page_dir}/*.glsl)
  list(SORT shader_files)
  set(entries "")
  foreach(path IN LISTS shader_files)
    get_filename_component(stem ${path} NAME_WE)
    read_text(${path} text)
    squeeze_shader("${text}" text)
    js_string("${text}" literal)
    string(APPEND entries "  ${stem}: ${literal},\n")
  endforeach()
  set(script "const module_shaders = { shaders: Object.freeze({\n${entries}}) };\n")

  file(STRINGS ${page_dir}/modules.txt modules REGEX "^[^#]")
  set(joined "")
  foreach(file IN LISTS modules)
    if(NOT file MATCHES "^([a-z]+(_[a-z]+)*)\\.js$")
      message(FATAL_ERROR "modules.txt: \"${file}\" is not a module file name (lower case words and \"_\", then .js)")
    endif()
    set(stem ${CMAKE_MATCH_1})
    read_text(${page_dir}/${file} text)
    set(text "\n${text}")

    string(REGEX MATCHALL "\nimport {[^}]*} from '[^']*'" imports "${text}")
    foreach(statement IN LISTS imports)
      string(REGEX REPLACE ".* from '([^']*)'" "\\1" source "${statement}")
      if(source MATCHES "^\\./([a-z_]+)\\.js$")
        list(FIND joined ${CMAKE_MATCH_1} found)
        if(found EQUAL -1)
          message(FATAL_ERROR "${file} imports ${source}, which modules.txt does not list before it")
        endif()
      elseif(NOT source STREQUAL "three" AND NOT source STREQUAL "shaders")
        message(FATAL_ERROR "${file} imports from '${source}', which is neither a module nor three nor shaders")
      endif()
      if(statement MATCHES "[ ,{\n]as[ \n]")
        message(FATAL_ERROR "${file}: the join takes no \"as\" in an import")
      endif()
    endforeach()
    string(REGEX REPLACE "\nimport {([^}]*)} from '\\./([a-z_]+)\\.js';" "\nconst {\\1} = module_\\2;" text "${text}")
    string(REGEX REPLACE "\nimport {([^}]*)} from 'three';" "\nconst {\\1} = three;" text "${text}")
    string(REGEX REPLACE "\nimport {([^}]*)} from 'shaders';" "\nconst {\\1} = module_shaders;" text "${text}")

    string(REGEX MATCHALL "\nexport (function|const|class|let) [A-Za-z_$][A-Za-z0-9_$]*" declarations "${text}")
    set(names "")
    foreach(declaration IN LISTS declarations)
      string(REGEX REPLACE ".* " "" name "${declaration}")
      list(APPEND names ${name})
    endforeach()
    string(REGEX REPLACE "\nexport (function|const|class|let) " "\n\\1 " text "${text}")
    if(text MATCHES "\n(import|export)[ {*]")
      message(FATAL_ERROR "${file} holds an import or export the join does not take (see cmake/join_modules.cmake)")
    endif()
    list(JOIN names ", " exported)
    string(APPEND script "const module_${stem} = (() => {${text}\nreturn { ${exported} };\n})();\n")
    list(APPEND joined ${stem})
  endforeach()
  set(${out} "${script}" PARENT_SCOPE)
endfunction()
