"""The backend's clock, which a journey may move on but never back."""

from datetime import datetime, time, timedelta


def backend_time(backend):
    return datetime.strptime(backend.admin("clock"), "%Y-%m-%dT%H:%M:%SZ")


def set_clock(backend, moment):
    backend.admin("clock", int((moment - backend_time(backend)).total_seconds()))


def begin_a_day(backend):
    """So that a journey which counts what a day allows is not cut in two by midnight, whenever it runs."""
    set_clock(backend, datetime.combine(backend_time(backend).date() + timedelta(days=1), time(hour=1)))


def begin_a_week(backend):
    """So that neither the day nor the week turns by itself."""
    now = backend_time(backend)
    set_clock(backend, datetime.combine(now.date() + timedelta(days=7 - now.weekday()), time(hour=1)))
