#!/usr/bin/env python3
"""The update server of the postal-code dictionary tests: serves the files of a folder on
127.0.0.1, on a free port that it prints as "PORT <n>" on the first line of standard output, until it is
killed. Each request is logged to LOG as one JSON line (path, Accept, User-Agent, Cookie).

    update_server.py ROOT LOG [--status PATH=CODE] [--cut PATH] [--stall PATH]
                              [--set-cookie PATH=NAME=VALUE]

--status answers PATH with that status and no file; --cut sends half of the file under a
Content-Length for the whole and closes the connection; --stall accepts the request and never
answers; --set-cookie sets a cookie with the answer for PATH.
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
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
