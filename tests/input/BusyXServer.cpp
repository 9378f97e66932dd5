/*
 * Keeps one thread copying the root window's full image in a loop over its own X connection, until
 * the destructor raises the stop flag and joins.
 */
#include "BusyXServer.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace parumin::testing {

// m_thread is declared last, so the flag and the counter are initialised before Run can touch
// them.
BusyXServer::BusyXServer() : m_thread([this] { Run(); }) {}

BusyXServer::~BusyXServer() {
    m_stop = true;
    m_thread.join();
}

void BusyXServer::Run() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const ::Window root = DefaultRootWindow(display);
    const auto width = static_cast<unsigned>(DisplayWidth(display, DefaultScreen(display)));
    const auto height = static_cast<unsigned>(DisplayHeight(display, DefaultScreen(display)));
    while (!m_stop) {
        if (XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap)) XDestroyImage(image);
        ++m_reads;
    }
    XCloseDisplay(display);
}

}  // namespace parumin::testing
