"""Debian's Chromium, headless, driven through its chromedriver, for the tests of the HTML pages."""
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def browser(log_network=False):
    """`log_network`: the DevTools events kept for driver.get_log("performance"), requests among them."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(argument)
    if log_network:
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
