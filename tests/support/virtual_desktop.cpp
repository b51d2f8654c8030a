#include "support/virtual_desktop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "core/files/bytes.h"
#include "core/text/strings.h"
#include "support/program.h"

Screenshot ReadPcx(const std::string& file) {
    ByteReader in(BytesOf(file));
    in.Seek(12);
    Screenshot shot{in.LE16(), in.LE16(), {}};
    ByteReader palette(BytesOf(file));
    in.Seek(128);
    while (std::ssize(shot.colors) < shot.width * shot.height) {
        std::uint8_t index = in.U8();
        if (index == 0xC1) index = in.U8();
        palette.Seek(file.size() - 769 + 3 * index);  // one byte early, to read the colour as the low part of a word
        shot.colors.push_back(palette.BE32() & 0xFFFFFF);
    }
    return shot;
}

VirtualDesktop::VirtualDesktop(int columns, int rows) : width(columns), height(rows) {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    const std::string geometry = Format("%dx%dx24", width, height);
    const std::string path = folder.Path();
    server = fork();
    if (server < 0) throw std::runtime_error("cannot start Xvfb");
    if (server == 0) {
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", geometry.c_str(), "-fbdir", path.c_str(),
               "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
        _exit(127);
    }
    close(ends[1]);
    display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");
}

VirtualDesktop::~VirtualDesktop() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

void VirtualDesktop::Host(Program& program) const {
    program.SetEnvironment("SDL_VIDEODRIVER", "x11");
    program.SetEnvironment("DISPLAY", display);
    // SDL would start a message bus for this desktop, and its client library leaks a buffer.
    program.SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void VirtualDesktop::Do(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + display + " xdotool " + arguments;
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void VirtualDesktop::TypeLine(const std::string& text) const {
    Do("type '" + text + "'");
    Do("key Return");
}

Screenshot VirtualDesktop::Look() const {
    // The file ends with the pixels, four bytes each.
    const std::string file = folder.Read("Xvfb_screen0");
    ByteReader in(BytesOf(file).last(std::size_t{4} * width * height));
    Screenshot shot{width, height, {}};
    while (!in.AtEnd()) shot.colors.push_back(in.LE32() & 0xFFFFFF);
    return shot;
}
