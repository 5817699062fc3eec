// Every text a window, message or picture shows must be in the catalogue
// under its exact English wording: the windows look their texts up by it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string_view>

#include "TextEntryIndex.h"

namespace vantor {
namespace {

struct WindowTexts {
  const char* window;
  std::initializer_list<std::string_view> english;
};

const WindowTexts windowTexts[] = {
    {"table", {"To Begin", "Ok", "Next game", "Exit to menu", "Trade", "Misere", "I Take"}},
    {"score table",
     {"Order", "Tricks", "Score of order", "Zero score", "Bust", "Bust all", "Score of round", "Old score",
      "New score"}},
    {"message box", {"Attention", "Ok"}},
    {"help excuses",
     {"Excuse!\n\rThe file of the help is not translated to the English language.",
      "Excuse!\n\rThe comment is not translated to the English language."}},
    {"packs and files",
     {"Can`t find the file", "Can`t find ", "The incorrect file", "The file \"",
      "\" has incorrect attributes!\n\rThe work of the program will be incorrect!", "Error of disk writing!",
      "Cann`t save history!", "Can`t save options!", "Can`t create music file!"}},
    {"decks",
     {"Classical-1", "Medieval-1", "Modern", "Ancient Egypt", "Baronesse", "Celtic", "Corona", "Crown",
      "English Pattern", "Frankfurt", "Historical costumes", "Native Americans", "Old Garden Roses", "Parrots",
      "Royal", "Shakespeare", "Big Ben", "Four Reigns of English History", "Large Print London", "Classical-2",
      "Hearts", "Seasons", "Rhine Style", "Medieval-2", "Doods", "Playboy", "Epic", "USSR", "Plastic",
      "Skat - German suits", "Skat - Tournament suits", "Skat - French suits", "White palekh", "Diana",
      "Princely", "For solitaires", "Satin", "Slavic", "Maya", "Bast", "French", "Spanish 1", "Spanish 2",
      "Spanish 3", "Spanish 4", "Chinese", "Italian", "Czech"}},
    {"back sets",
     {"Classical-1", "Medieval-1", "Medieval-2", "Carpet", "Cross", "Chess", "Diamond", "Knightly", "Animals",
      "Flowers", "Places", "Other", "Russian", "Modification", "To change decks", "Always one", "Random"}},
    {"window sizes", {"Small window", "Full screen", "Average window 1", "Average window 2", "Large window"}},
    {"options",
     {"General", "Cards", "Decks", "Fonts", "BG", "Save games", "DLL", "Design", "Multimedia", "Sound", "Music",
      "Gif-animation", "\"Fly\" cards", "Red mouse cursor", "New buttons", "Multiplayer", "Passport", "Download",
      "Minor", "Show cards at end of game", "Large font", "Small font", "Special font", "Scale, %", "Default",
      "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!",
      "Background", "Save games as GIFs", "Save contents of only the main window", "Save screen contents",
      "Delay between frames, msec.", "Reading the list of radio stations", "From the server", "From disk",
      "Main Menu Design", "Game Table Design", "Customizable", "Purple", "Auxiliary Window Design",
      "Gray aristocratic", "Gray concise", "Gray with red ribbons", "Salute", "Buttons"}},
    {"background patterns and colours",
     {"Sun", "Felt", "Gradient", "Cloth", "Carpet", "Tree", "Casino", "Pattern", "Silk", "Ornament", "Green",
      "Red", "Orang", "Yellow", "Light-Blue", "Dark Blue", "Violet"}},
    {"speed", {"Choice of speed", "Select a flight speed of cards:"}},
    {"club",
     {" The members of club    Games    Score ", " The members of club    Games   Rating ", "Score",
      "WINDOWS. LOCAL GAMES WITH PC", "WINDOWS. NET GAMES", "WINDOWS. ONLINE TOURNAMENT"}},
    {"end of cycle",
     {"The completion of game", "CONGRATULATIONS!!!", "Your result - the best!", "Result",
      "You become a Master of the Order!", "You become a Bachelor of the Order!", "Good result!",
      "You have hitted in top ten players!", "Our regrets...", "Your result keeps to wish best",
      "You have not hitted in ten best players...", "Place"}},
    {"history",
     {"History of games", "File ", "No History Files", "Time", "Date", "Games", "Result", "Rating", "Type",
      "Local", "Net", "Account", "Tourney"}},
    {"login and wait",
     {"Welcome!", "Enter Your name:", "Enter Your password:", "And once again for check...", "Server / Client",
      "Server create the game", "Client enters to game", "Enter IP of server:", "Enter Port of server:",
      "Number games:", "To receive the IP-addresses", "Cancel", "Please, wait...",
      "The second player was connected...", "The third player was connected...",
      "The fourth player was connected...", "Incorrect name!", "The passwords do not coincide!",
      "The incorrect password!", "Incorrect IP-address!", "Incorrect Port!",
      "Expectation of connection of other players...", "Expectation of game...",
      "There are no accessible games", "One of player", "has interrupted game!",
      "Press OK for exit to the main menu...", "Loop"}},
    {"online service",
     {"Chat is temporarily unavailable!", "World Top Ten Tournament is temporarily unavailable!", "No Connect",
      "Could not connect to server!", "Repeat?", "Unable to write the result of the game!"}},
    {"passport and world lists",
     {"My Passport", "Nick", "Country", "City", "Sex", "Male", "Female", "Man", "Woman", "Europe", "Asia", "North America",
      "South America", "Oceania", "Africa", "World Top Ten", "Your score", "Your place", "Send", "Close",
      "Number of games", "ACCOUNT. RATING. ALL GAMES", "ACCOUNT. SCORE. GAMES IN CYCLE",
      "WINDOWS. SCORE. GAMES IN CYCLE", "ANDROID. SCORE. GAMES IN CYCLE"}},
    {"tournament",
     {"World Online Tournament", "Log in to your account!", "Refresh", "Server On", "Server Off", "Log off",
      "Take the place of", "Free", "This table is already occupied by a player with your IP!",
      "interrupted the game!", "You won!", "time is up!", "Your time is up!", "You lose!", "ONLINE TOP TEN",
      "My results", "Server connection error!", "Lost connection with the server!"}},
    {"account",
     {"Play global rating", "Create account", "Log in", "Log out", "Save", "Delete", "Top 10 best rated players",
      "№", "C", "Played games", "My best score", "Played cycles", "Current Deal", "Current Score",
      "Your account has been successfully created!", "The club already has a player with the same Nick!",
      "Could not create account!", "Login failed!"}},
    {"chat and news",
     {"Qel Games Chat", "Last message at the bottom", "Open this window when a new message",
      "Unable to send a message!", "Qel News!", "Qel Chat!"}},
    {"world statistics",
     {"WORLD STATS", "Statistics", "Number of starts", "Number of unique starts", "Likes", "Last Like",
      "Games played with PC", "Cycles played with PC", "Winning people (game with PC)",
      "Loss of people (game with PC)", "Games played Net", "Games played Online",
      "This statistic is maintained since version 5.2", "I like this game!"}},
    {"radio", {"Qel Internet-Radio"}},
    {"calendar labels",
     {"Holiday UK", "Russian Festival", "German holiday", "French holiday", "Spanish holiday",
      "Holiday United States", "The Orthodox holiday", "Catholic feast", "-th anniversary"}},
    {"months",
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
      "November", "December"}},
    {"zodiac",
     {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
      "Aquarius", "Pisces"}},
    {"eastern years",
     {"Year Of The Rat", "Year Of The Ox", "Year Of The Tiger", "Year Of The Rabbit", "Year Of The Dragon",
      "Year Of The Snake", "Year Of The Horse", "Year Of The Goat", "Year Of The Monkey", "Year Of The Rooster",
      "Year Of The Dog", "Year Of The Pig"}},
    {"holidays",
     {"New Year", "Valentine`s day", "International women`s day", "April Fool`s day", "Labor Day",
      "International children`s day", "Day of the end of World War II", "Programmer`s day", "Halloween",
      "The end of the first world war", "Tatyana`s day, the day of Russian students",
      "Day of the lifting of the siege of Leningrad",
      "The day of the victory of Soviet forces in the battle of Stalingrad", "The day of Russian Science",
      "Defender of the fatherland day", "Unity day", "Day of cosmonautics",
      "The day of the victory of the Russian army in the battle on the ice", "Radio day",
      "Victory day in Great Patriotic war", "The day of Slavonic Literature and culture", "Chemist`s day",
      "Russia Day", "Youth day", "Day of family, love and fidelity",
      "The day of the victory of the Russian army in the battle of Poltava", "The day of the baptism of RUS`",
      "The day of the national flag of Russia", "The day of the victory of Soviet forces in the battle of Kursk",
      "The day of knowledge", "Borodino day",
      "The day of the victory of Russian regiments in the battle of Kulikovo", "Day of older persons",
      "Teacher`s day", "The first day of the Soviet troops counterattack near Moscow",
      "Constitution Day Of Russia", "The day of power branch workers", "The rescuer day Russia",
      "Day of remembrance and mourning", "Inauguration day", "Martin Luther King Day", "St. Patrick`s day",
      "American flag day", "Independence day", "National hot dog day", "Elvis Presley Memorial Day",
      "Thanksgiving", "Apple day", "Guy Fawkes night or Night campfires", "Day of German unity", "Victory day",
      "Music day", "Bastille Day", "Day Of Madrid", "National day of Spain", "Constitution Day in Spain",
      "Easter", "The entry into Jerusalem", "Ascension Of Our Lord", "Trinity Sunday", "Christmas",
      "Circumcision Of The Lord", "Epiphany", "Candlemas", "Annunciation to the Most Holy Theotokos",
      "The Nativity of John the Baptist (Forerunner)", "Day of the Holy Primate Apostles Peter and Paul",
      "Transfiguration", "Dormition of the Virgin", "Beheading of John the Baptist", "Nativity Of The Virgin",
      "Exaltation of the Cross of the Lord", "Protection of the Most Holy Theotokos",
      "Introduction to the temple of the Most Holy Theotokos", "Nativity of the Mother of God",
      "All Saints` day", "Christmas Eve"}},
};

TEST(TextCoverage, EveryTextTheWindowsShowIsInTheCatalogue) {
  std::set<std::string_view> english;
  for (const auto& [name, entry] : texts::AllEntries) english.insert((*entry)[0]);
  for (const WindowTexts& window : windowTexts) {
    for (const std::string_view text : window.english) {
      EXPECT_TRUE(english.contains(text)) << window.window << ": \"" << text << "\" is missing";
    }
  }
}

}  // namespace
}  // namespace vantor
