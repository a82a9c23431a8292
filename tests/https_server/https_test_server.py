#!/usr/bin/env python3
"""A local HTTPS server for the test suite, standard library only.

Generates two certificate authorities with openssl into --dir: "ca.pem" signs the
certificate of the trusted listener, a second CA (never given to the client)
signs the certificate of the untrusted listener. Both listen on 127.0.0.1 on
ports the system chooses. Once both listen, one line goes to standard output:
    READY <trusted port> <untrusted port>
The server ends when its standard input closes (the test process is gone) or
on SIGTERM.

GET /<path> serves the file <root>/<path> (404 page when missing). A path that
holds the segments _fault/<mode>/ (at its start, or further in, as a file a
catalogue names under a plain base) serves the path without them, with a fault:
    notfound        a 404 page for anything
    truncate        announces the whole file, sends half of it, then cuts the connection
    stall           sends nothing for --stall-seconds, then cuts the connection
    stallbody       sends the headers and half the body, then stalls
    slow            sends the file in 1 KiB pieces, 20 ms apart
    trickle         announces the whole file, then sends it one byte every 200 ms
    nonascii        the file with a UTF-8 line (non-ASCII) in front
    nolength        the file without Content-Length, ended by closing the connection
    redirect-http   a 302 to the same path over plain http://
    redirect-https  a 302 to the same path (without the fault) on this https listener
    redirect-host   a 302 to the same path (without the fault) on this listener under
                    the host name localhost, which its certificate also names
    redirect-outside  a 302 to /elsewhere followed by the same path (without the fault)
    redirect-loop   a 302 to itself, for ever
Each request is appended to --log as "GET <path>" followed by its header lines
and an empty line.

POST /<path> is answered as a GET of the same path would be (faults included),
logged as "POST <path>" and its headers; its body (at most 1 MiB) is kept as the
file <log>.posts/<n>, n counting from 000001 in arrival order.
"""
import argparse
import http.server
import os
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse


def run_openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_ca(folder, stem, name):
    run_openssl("req", "-x509", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                "-nodes", "-keyout", stem + ".key", "-out", stem + ".pem", "-days", "2",
                "-subj", "/CN=" + name,
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)


def make_server_cert(folder, ca_stem, stem):
    with open(os.path.join(folder, stem + ".ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                  "basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n")
    run_openssl("req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", stem + ".key", "-out", stem + ".csr", "-subj", "/CN=127.0.0.1", cwd=folder)
    run_openssl("x509", "-req", "-in", stem + ".csr", "-CA", ca_stem + ".pem", "-CAkey", ca_stem + ".key",
                "-CAcreateserial", "-out", stem + ".pem", "-days", "2", "-extfile", stem + ".ext", cwd=folder)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "VLTestServer"

    def log_message(self, format, *args):  # quiet: the request log is the record
        pass

    def record(self, verb="GET"):
        cfg = self.server.cfg
        with cfg.log_lock, open(cfg.log, "a", encoding="utf-8") as log:
            log.write("%s %s\n" % (verb, self.path))
            for key, value in self.headers.items():
                log.write("%s: %s\n" % (key, value))
            log.write("\n")

    def send_page(self, status, body, extra=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        for key, value in extra:
            self.send_header(key, value)
        self.end_headers()
        self.wfile.write(body)

    def send_not_found(self):
        self.send_page(404, b"<html><body><h1>404 Not Found</h1></body></html>\n")

    def redirect(self, location):
        self.send_page(302, b"moved\n", [("Location", location)])

    def cut(self):
        self.wfile.flush()
        self.close_connection = True

    def do_POST(self):
        cfg = self.server.cfg
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(min(max(length, 0), 1 << 20))
        with cfg.log_lock:
            cfg.posts += 1
            number = cfg.posts
        folder = cfg.log + ".posts"
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "%06d" % number), "wb") as f:
            f.write(body)
        self.do_GET(verb="POST")

    def do_GET(self, verb="GET"):
        cfg = self.server.cfg
        self.record(verb)
        path = urllib.parse.urlsplit(self.path).path
        mode = ""
        at = path.find("/_fault/")
        if at >= 0:
            mode, _, rest = path[at + len("/_fault/"):].partition("/")
            path = path[:at] + "/" + rest
        if mode == "notfound":
            return self.send_not_found()
        if mode == "stall":
            time.sleep(cfg.stall_seconds)
            return self.cut()
        if mode == "redirect-http":
            return self.redirect("http://127.0.0.1:%d%s" % (self.server.server_address[1], path))
        if mode == "redirect-https":
            return self.redirect("https://127.0.0.1:%d%s" % (self.server.server_address[1], path))
        if mode == "redirect-host":
            return self.redirect("https://localhost:%d%s" % (self.server.server_address[1], path))
        if mode == "redirect-outside":
            return self.redirect("https://127.0.0.1:%d/elsewhere%s" % (self.server.server_address[1], path))
        if mode == "redirect-loop":
            return self.redirect(self.path)

        root = os.path.realpath(cfg.root)
        target = os.path.realpath(os.path.join(root, urllib.parse.unquote(path).lstrip("/")))
        if not target.startswith(root + os.sep) or not os.path.isfile(target):
            return self.send_not_found()
        with open(target, "rb") as f:
            data = f.read()
        if mode == "nonascii":
            data = "Überprüfung – ẞ 中文\r\n".encode("utf-8") + data

        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if mode == "nolength":
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)
            return self.cut()
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if mode in ("truncate", "stallbody"):
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            if mode == "stallbody":
                time.sleep(cfg.stall_seconds)
            return self.cut()
        if mode == "slow":
            for at in range(0, len(data), 1024):
                self.wfile.write(data[at:at + 1024])
                self.wfile.flush()
                time.sleep(0.02)
            return
        if mode == "trickle":
            for at in range(len(data)):
                self.wfile.write(data[at:at + 1])
                self.wfile.flush()
                time.sleep(0.2)
            return
        self.wfile.write(data)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = False

    def handle_error(self, request, client_address):
        # Clients that give up (time-outs, cancels, refused certificates) are
        # what the faults are for; anything else is worth a trace.
        if isinstance(sys.exc_info()[1], (ConnectionError, ssl.SSLError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def listen(cfg, cert, key):
    server = Server(("127.0.0.1", 0), Handler)
    server.cfg = cfg
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True, help="folder for certificates and keys")
    parser.add_argument("--root", required=True, help="folder whose files are served")
    parser.add_argument("--log", required=True, help="request log file")
    parser.add_argument("--stall-seconds", type=float, default=30.0)
    cfg = parser.parse_args()
    cfg.log_lock = threading.Lock()
    cfg.posts = 0

    make_ca(cfg.dir, "ca", "VL Test CA")
    make_ca(cfg.dir, "other-ca", "VL Untrusted CA")
    make_server_cert(cfg.dir, "ca", "server")
    make_server_cert(cfg.dir, "other-ca", "untrusted-server")
    open(cfg.log, "w").close()

    trusted = listen(cfg, os.path.join(cfg.dir, "server.pem"), os.path.join(cfg.dir, "server.key"))
    untrusted = listen(cfg, os.path.join(cfg.dir, "untrusted-server.pem"),
                       os.path.join(cfg.dir, "untrusted-server.key"))
    print("READY %d %d" % (trusted.server_address[1], untrusted.server_address[1]), flush=True)
    sys.stdin.read()  # returns when the test process closes its end


if __name__ == "__main__":
    main()
