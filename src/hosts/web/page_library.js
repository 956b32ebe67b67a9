// The calls the web host makes into the page (page_calls.h). Each hands
// its work to the page's object, Module.folioPage (page/page.js).
mergeInto(LibraryManager.library, {
  folio_page_wait: function (timeoutMs, forKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.folioPage.sleep(timeoutMs, forKey !== 0, wakeUp);
    });
  },
  folio_page_take_event: function (code, codeSize, key, keySize, modifiers) {
    var event = Module.folioPage.takeEvent();
    if (!event) return 0;
    if (event.kind === 1) {
      stringToUTF8(event.code, code, codeSize);
      stringToUTF8(event.key, key, keySize);
      HEAP32[modifiers >> 2] = event.modifiers;
    } else if (event.kind === 3) {
      stringToUTF8(event.path, code, codeSize);
    } else if (event.kind === 4) {
      stringToUTF8(event.x + ' ' + event.y, code, codeSize);
    }
    return event.kind;
  },
  folio_page_present: function (rgba, x, y, partWidth, partHeight, width, height) {
    Module.folioPage.present(HEAPU8.subarray(rgba, rgba + partWidth * partHeight * 4), x, y,
                             partWidth, partHeight, width, height);
  },
  folio_page_tone: function (hz, level, rampSeconds) {
    Module.folioPage.tone(hz, level, rampSeconds);
  },
  folio_page_silence: function (rampSeconds) {
    Module.folioPage.silence(rampSeconds);
  },
  folio_page_beep: function (hz, seconds) {
    Module.folioPage.beep(hz, seconds);
  },
  folio_page_title: function (title) {
    Module.folioPage.title(UTF8ToString(title));
  },
  folio_page_full_screen: function () {
    Module.folioPage.fullScreen();
  },
  folio_page_speak: function (channel, kind, text) {
    Module.folioPage.speak(channel, kind, UTF8ToString(text));
  },
  folio_page_can_speak: function () {
    return Module.folioPage.canSpeak() ? 1 : 0;
  },
  folio_page_copy: function (text) {
    Module.folioPage.copy(UTF8ToString(text));
  },
  folio_page_ended: function (status) {
    Module.folioPage.ended(status);
  },
  folio_page_printed: function (bytes, length) {
    Module.folioPage.printed(HEAPU8.slice(bytes, bytes + length));
  },
});
