#!/usr/bin/env python3
"""The update server of the postal-code dictionary tests: serves the files of a folder on
127.0.0.1, on a free port that it prints as "PORT <n>" on the first line of standard output, until it is
killed. Each request is logged to LOG as one JSON line (path, Accept, User-Agent, Cookie).

    update_server.py ROOT LOG [--status PATH=CODE] [--cut PATH] [--stall PATH]
                              [--set-cookie PATH=NAME=VALUE] [--close-delimited PATH]
                              [--trickle PATH] [--slow PATH] [--chunked PATH] [--chunked-cut PATH]

--status answers PATH with that status and no file; --cut sends half of the file under a
Content-Length for the whole and closes the connection; --stall accepts the request and never
answers; --set-cookie sets a cookie with the answer for PATH. Without a length: --close-delimited
sends the first half of the file's lines and closes the connection, --trickle does the same a byte
at a time. --slow sends the file under its Content-Length at two bytes a second; --chunked sends
it in chunks, properly ended; --chunked-cut sends the first half of its chunks and closes.
"""
import argparse
import http.server
import json
import os
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("log")
    parser.add_argument("--status", action="append", default=[])
    parser.add_argument("--cut", action="append", default=[])
    parser.add_argument("--stall", action="append", default=[])
    parser.add_argument("--set-cookie", action="append", default=[])
    for option in ("--close-delimited", "--trickle", "--slow", "--chunked", "--chunked-cut"):
        parser.add_argument(option, action="append", default=[])
    args = parser.parse_args()
    statuses = {p: int(c) for p, c in (s.rsplit("=", 1) for s in args.status)}
    cookies = dict(s.split("=", 1) for s in args.set_cookie)

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *_):
            pass

        def do_GET(self):
            with open(args.log, "a", encoding="utf-8") as log:
                log.write(json.dumps({"path": self.path, "accept": self.headers.get("Accept"),
                                      "user_agent": self.headers.get("User-Agent"),
                                      "cookie": self.headers.get("Cookie")}) + "\n")
            # A proxy sends the absolute URL: only its path names the file.
            path = self.path.split("://", 1)[-1]
            path = path[path.index("/"):] if "://" in self.path else path
            if path in args.stall:
                time.sleep(3600)
                return
            if path in statuses:
                self.send_response(statuses[path])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            file = os.path.join(args.root, path.lstrip("/"))
            if not os.path.isfile(file):
                self.send_response(404)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            with open(file, "rb") as f:
                body = f.read()
            if path in args.close_delimited or path in args.trickle:
                self.send_close_delimited(body, path in args.trickle)
                return
            if path in args.chunked or path in args.chunked_cut:
                self.send_chunked(body, path in args.chunked_cut)
                return
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            if path in cookies:
                self.send_header("Set-Cookie", cookies[path] + "; Path=/")
            self.end_headers()
            if path in args.cut:
                self.wfile.write(body[: len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            if path in args.slow:
                for i in range(0, len(body), 2):
                    self.wfile.write(body[i:i + 2])
                    self.wfile.flush()
                    time.sleep(1)
                return
            self.wfile.write(body)

        # The first half of the lines, cut at a line end, then the connection closed: without a
        # length this looks like the whole file.
        def send_close_delimited(self, body, byte_at_a_time):
            lines = body.splitlines(keepends=True)
            part = b"".join(lines[: len(lines) // 2])
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Connection", "close")
            self.end_headers()
            for piece in ([part[i:i + 1] for i in range(len(part))] if byte_at_a_time else [part]):
                self.wfile.write(piece)
                self.wfile.flush()
            self.close_connection = True

        def send_chunked(self, body, cut):
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            chunks = [body[i:i + 16] for i in range(0, len(body), 16)]
            for chunk in chunks[: len(chunks) // 2] if cut else chunks:
                self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
            if cut:
                self.wfile.flush()
                self.close_connection = True
                return
            self.wfile.write(b"0\r\n\r\n")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
