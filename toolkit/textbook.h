#pragma once

// The authors of "Statistical Methods in Education and Psychology" (1970), which lessons cite.
inline constexpr const char* TextbookAuthors = "Glass & Stanley";
