#include "textdocs/order_form.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "pc/console_input.h"
#include "textdocs/order_form_text.h"

namespace folio {

namespace {

// Questions and messages start here on a cleared screen.
constexpr int kQuestionColumn = 1;
constexpr int kQuestionRow = 12;
constexpr int kPrintingColumn = 36;

void ClearToQuestion(TextConsole& console) {
  console.ClrScr();
  console.GotoXY(kQuestionColumn, kQuestionRow);
}

// Reads keys, upper-cased, until one of `accepted` comes; every other key
// puts `retry_message` alone on the screen and waits again.
uint8_t ReadOneOf(Pc& pc, std::string_view accepted, std::string_view retry_message) {
  uint8_t key = UpCase(pc.keyboard.ReadKey());
  while (accepted.find(static_cast<char>(key)) == std::string_view::npos) {
    ClearToQuestion(pc.display.text);
    pc.display.text.WriteLine(retry_message);
    key = UpCase(pc.keyboard.ReadKey());
  }
  return key;
}

// One question: its prompt lines and an empty line, then the typed answer.
std::string Ask(Pc& pc, std::initializer_list<std::string_view> prompt_lines) {
  TextConsole& console = pc.display.text;
  ClearToQuestion(console);
  for (std::string_view line : prompt_lines) console.WriteLine(line);
  console.WriteLine();
  return ReadConsoleLine(pc.keyboard, console);
}

OrderAnswers AskForAnswers(Pc& pc) {
  OrderAnswers answers;
  answers.name = Ask(pc, {"Please type your name: "});
  answers.address_line_1 = Ask(pc, {"Please type the first line of your address: "});
  answers.address_line_2 = Ask(pc, {"Please type the second line of your address: "});
  answers.address_line_3 =
      Ask(pc, {"Do you have a third address line?", "Type third line or just press <Enter>: "});
  answers.address_line_4 =
      Ask(pc, {"Do you have a fourth address line?", "Type fourth line or just press <Enter>: "});
  answers.phone = Ask(pc, {"Would you like to tell us your phone number in case there are any",
                           "questions about this order?", "",
                           "Please type area code and phone number or just press <Enter>: "});

  ClearToQuestion(pc.display.text);
  pc.display.text.WriteLine("What disk size do you use? Press <5> for 5.25\" or <3> for 3.5\"");
  answers.disk_size_key = static_cast<char>(
      ReadOneOf(pc, "53", "The key you pressed was not <5> or <3>, please try again"));
  return answers;
}

void PrintForm(Pc& pc, const OrderAnswers& answers) {
  TextConsole& console = pc.display.text;
  console.ClrScr();
  console.GotoXY(kPrintingColumn, kQuestionRow);
  // Stays up while the lines go out, and after a printer failure too.
  console.WriteLine("PRINTING");
  for (const std::string& line : OrderFormLines(answers)) pc.printer.WriteLine(line);
  pc.printer.EndJob();
}

}  // namespace

void PrintOrderForm(Pc& pc) {
  pc.video.RestoreCrtMode();
  ClearToQuestion(pc.display.text);
  pc.display.text.Write("Do you have a printer ready? Please press <Y> for yes or <N> for no ");
  const uint8_t printer_ready =
      ReadOneOf(pc, "YN", "The key you pressed was not <Y> or <N>, please try again");
  if (printer_ready == 'Y') PrintForm(pc, AskForAnswers(pc));
  // Graphics mode comes back with its defaults, the palette included; the
  // dispatch repaints the page.
  pc.video.SetGraphMode(kCgaHighResMode);
}

}  // namespace folio
