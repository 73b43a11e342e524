/* A slow X link on loopback: listens on 127.0.0.1 at LISTEN_PORT and
 * forwards each connection to 127.0.0.1:SERVER_PORT, holding every byte
 * DELAY_MS in each direction, as a remote display or X forwarded from another
 * machine holds it. For each connection, when it closes, appends a line to
 * COUNT_FILE: "turns N", N being how many times the server sent bytes after
 * the client's bytes had reached it since the server's previous bytes: each
 * wait of the client on the server is one such turn (a burst of events the
 * client did not ask for is not, but one that follows its requests is).
 *   delay_link LISTEN_PORT SERVER_PORT DELAY_MS COUNT_FILE
 * Runs until killed. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

enum { kLinks = 16, kChunks = 4096, kChunkBytes = 65536 };

typedef struct {
  double due;
  size_t size;
  char* bytes;
} Chunk;

/* One direction of a link: bytes read from `from`, written to `to` when due. */
typedef struct {
  int from, to;
  Chunk queue[kChunks];
  size_t head, count;
} Way;

typedef struct {
  int open;
  Way up, down; /* client to server, server to client */
  int clientSpoke;
  unsigned long turns;
} Link;

static Link gLinks[kLinks];
static double gDelay;
static const char* gCountFile;

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int Listen(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  struct sockaddr_in at = {.sin_family = AF_INET, .sin_port = htons((unsigned short)port)};
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, (struct sockaddr*)&at, sizeof at) != 0 || listen(fd, 16) != 0) {
    perror("delay_link: listen");
    exit(2);
  }
  return fd;
}

static int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  struct sockaddr_in at = {.sin_family = AF_INET, .sin_port = htons((unsigned short)port)};
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, (struct sockaddr*)&at, sizeof at) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

static void NoDelay(int fd) {
  const int yes = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

static void Close(Link* link) {
  close(link->up.from);
  close(link->down.from);
  for (Way* way = &link->up; way != NULL; way = way == &link->up ? &link->down : NULL) {
    for (size_t i = 0; i < way->count; ++i) free(way->queue[(way->head + i) % kChunks].bytes);
  }
  FILE* out = fopen(gCountFile, "a");
  if (out != NULL) fprintf(out, "turns %lu\n", link->turns), fclose(out);
  memset(link, 0, sizeof *link);
}

/* Reads what `way.from` has; 0 once it has closed or failed. */
static int Take(Way* way) {
  char buffer[kChunkBytes];
  const ssize_t got = read(way->from, buffer, sizeof buffer);
  if (got <= 0) return got < 0 && errno == EINTR;
  if (way->count == kChunks) return 0;
  Chunk* chunk = &way->queue[(way->head + way->count++) % kChunks];
  chunk->due = Now() + gDelay;
  chunk->size = (size_t)got;
  chunk->bytes = malloc((size_t)got);
  memcpy(chunk->bytes, buffer, (size_t)got);
  return 1;
}

/* Writes the chunks that are due; 0 when the other end has gone. */
static int Give(Way* way, double now) {
  while (way->count > 0 && way->queue[way->head].due <= now) {
    Chunk* chunk = &way->queue[way->head];
    size_t put = 0;
    while (put < chunk->size) {
      const ssize_t n = write(way->to, chunk->bytes + put, chunk->size - put);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return 0;
      put += (size_t)n;
    }
    free(chunk->bytes);
    way->head = (way->head + 1) % kChunks;
    --way->count;
  }
  return 1;
}

static void Accept(int listener, int serverPort) {
  const int client = accept(listener, NULL, NULL);
  if (client < 0) return;
  const int server = Connect(serverPort);
  for (int i = 0; i < kLinks && server >= 0; ++i) {
    if (gLinks[i].open) continue;
    NoDelay(client), NoDelay(server);
    gLinks[i] = (Link){.open = 1};
    gLinks[i].up.from = client, gLinks[i].up.to = server;
    gLinks[i].down.from = server, gLinks[i].down.to = client;
    return;
  }
  close(client);
  if (server >= 0) close(server);
}

static int Milliseconds(double wait) {
  if (wait <= 0) return 0;
  return (int)(wait * 1e3) + 1;
}

static void Serve(int listener, int serverPort) {
  for (;;) {
    struct pollfd fds[1 + 2 * kLinks] = {{.fd = listener, .events = POLLIN}};
    double next = Now() + 1;
    for (int i = 0; i < kLinks; ++i) {
      Link* link = &gLinks[i];
      fds[1 + 2 * i] = (struct pollfd){.fd = link->open ? link->up.from : -1, .events = POLLIN};
      fds[2 + 2 * i] = (struct pollfd){.fd = link->open ? link->down.from : -1, .events = POLLIN};
      if (link->open && link->up.count > 0 && link->up.queue[link->up.head].due < next)
        next = link->up.queue[link->up.head].due;
      if (link->open && link->down.count > 0 && link->down.queue[link->down.head].due < next)
        next = link->down.queue[link->down.head].due;
    }
    poll(fds, 1 + 2 * kLinks, Milliseconds(next - Now()));
    if (fds[0].revents & POLLIN) Accept(listener, serverPort);
    const double now = Now();
    for (int i = 0; i < kLinks; ++i) {
      Link* link = &gLinks[i];
      if (!link->open) continue;
      int alive = 1;
      if (fds[1 + 2 * i].revents) alive = Take(&link->up);
      if (alive && fds[2 + 2 * i].revents) {
        alive = Take(&link->down);
        if (alive && link->clientSpoke) ++link->turns, link->clientSpoke = 0;
      }
      /* The client has spoken once its bytes have reached the server. */
      const size_t waiting = link->up.count;
      if (alive) alive = Give(&link->up, now);
      if (link->up.count < waiting) link->clientSpoke = 1;
      if (alive) alive = Give(&link->down, now);
      if (!alive) Close(link);
    }
  }
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: delay_link LISTEN_PORT SERVER_PORT DELAY_MS COUNT_FILE\n");
    return 2;
  }
  gDelay = atof(argv[3]) / 1e3;
  gCountFile = argv[4];
  Serve(Listen(atoi(argv[1])), atoi(argv[2]));
  return 0;
}
