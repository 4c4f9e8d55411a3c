import contextlib
import http.client
import http.server
import threading
import urllib.parse


class Proxy(http.server.ThreadingHTTPServer):
    """Stands between a game and the backend. `meddle(path, forward)` gives each request's status and body.

    `forward()` asks the backend. When the backend is gone, the game's connection is cut too.
    """

    def __init__(self, backend, meddle):
        super().__init__(("127.0.0.1", 0), _Handler)
        self.target = urllib.parse.urlsplit(backend.url).netloc
        self.meddle = meddle
        self.url = f"http://127.0.0.1:{self.server_port}"
        threading.Thread(target=self.serve_forever, daemon=True).start()


class _Handler(http.server.BaseHTTPRequestHandler):
    disable_nagle_algorithm = True

    def handle(self):
        with contextlib.suppress(OSError, http.client.HTTPException):
            super().handle()

    def do_GET(self):
        request = self.rfile.read(int(self.headers.get("Content-Length", 0)))

        def forward():
            with contextlib.closing(http.client.HTTPConnection(self.server.target)) as backend:
                backend.request(self.command, self.path, request or None, dict(self.headers))
                answer = backend.getresponse()
                return answer.status, answer.read()

        status, body = self.server.meddle(self.path, forward)
        self.send_response(status)
        self.send_header("Content-Length", len(body))
        self.end_headers()
        self.wfile.write(body)

    do_POST = do_GET

    def log_message(self, *_):
        pass
