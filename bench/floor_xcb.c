/* The floor of floor_window.c written on bare xcb instead of Xlib: the same
 * borderless 360 x 106 window and one put of a ready picture once it is
 * exposed, then exit. It shows how much of the Xlib floor is Xlib itself. */
#include <xcb/xcb.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kWidth = 360, kHeight = 106 };

static xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
  const xcb_atom_t atom = reply != NULL ? reply->atom : XCB_ATOM_NONE;
  free(reply);
  return atom;
}

/* Flags, functions, decorations, input mode, status: only "decorations" is
 * set, and it asks for none. */
static void MakeBorderless(xcb_connection_t* c, xcb_window_t window) {
  const xcb_atom_t hints = Atom(c, "_MOTIF_WM_HINTS");
  const uint32_t value[5] = {1u << 1, 0, 0, 0, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, hints, hints, 32, 5, value);
}

int main(void) {
  xcb_connection_t* c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "floor_xcb: cannot open the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t values[2] = {screen->black_pixel,
                              XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  MakeBorderless(c, window);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, window, 0, NULL);

  /* A flat picture with a few bands, so the server has real pixels to take. */
  uint32_t* pixels = malloc((size_t)kWidth * kHeight * 4);
  if (pixels == NULL) {
    fprintf(stderr, "floor_xcb: out of memory\n");
    return 1;
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = (y / 20) % 2 ? 0x203040u : 0xd0c0a0u;
  }
  xcb_map_window(c, window);
  xcb_flush(c);

  int mapped = 0;
  int drawn = 0;
  xcb_generic_event_t* event;
  while (!(mapped && drawn) && (event = xcb_wait_for_event(c)) != NULL) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAP_NOTIFY) mapped = 1;
    if (type == XCB_EXPOSE && ((xcb_expose_event_t*)event)->count == 0) {
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, kWidth, kHeight, 0, 0, 0,
                    screen->root_depth, kWidth * kHeight * 4, (const uint8_t*)pixels);
      /* The XSync of the Xlib floor: a round trip, so the server has the picture. */
      free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
      drawn = 1;
    }
    free(event);
  }
  free(pixels);
  xcb_free_gc(c, gc);
  xcb_disconnect(c);
  return 0;
}
