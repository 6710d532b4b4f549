/*
 * Maps a drive path typed on a POSIX system to one below the home folder; the caller passes home
 * in, so the mapping itself reads no environment.
 */
#include "export/home_path.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace ml {

namespace {

bool isDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool startsWithDrive(const std::string& typed)
{
    return typed.size() >= 3 && isDriveLetter(typed[0]) && typed[1] == ':' && typed[2] == '\\';
}

std::string fileSystemPath(const std::string& typed, std::string_view home)
{
    if (!startsWithDrive(typed))
        return typed;
    if (home.empty())
        return {};
    // "/" as home must give "/x", not "//x".
    while (!home.empty() && home.back() == '/')
        home.remove_suffix(1);
    // Drops the three characters of "c:\", so "c:\a\b.bmp" with home "/home/u/" becomes "/home/u"
    // + "/" + "a/b.bmp".
    std::string rest = typed.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return std::string(home) + '/' + rest;
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    // getpwuid returns static storage that a later call may overwrite, so the folder is copied
    // into the returned string at once.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

} // namespace ml
