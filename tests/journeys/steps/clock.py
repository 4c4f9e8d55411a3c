"""The backend's clock, which a journey may move on but never back."""

from datetime import datetime, time, timedelta


def backend_time(backend):
    return datetime.strptime(backend.admin("clock"), "%Y-%m-%dT%H:%M:%SZ")


def set_clock(backend, moment):
    backend.admin("clock", int((moment - backend_time(backend)).total_seconds()))


def next_midnight(backend):
    return datetime.combine(backend_time(backend).date() + timedelta(days=1), time())


def begin_a_day(backend):
    """So that a journey which counts what a day allows is not cut in two by midnight, whenever it runs."""
    set_clock(backend, next_midnight(backend) + timedelta(hours=1))


def fill_the_tip_jar(backend):
    """The plush earns for four hours at most while the player is away."""
    backend.admin("clock", 4 * 3600)


def begin_a_week(backend):
    """So that neither the day nor the week turns by itself."""
    now = backend_time(backend)
    set_clock(backend, datetime.combine(now.date() + timedelta(days=7 - now.weekday()), time(hour=1)))
