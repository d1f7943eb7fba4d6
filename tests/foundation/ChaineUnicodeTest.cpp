#include <gtest/gtest.h>

#include "foundation/ChaineUnicode.h"
#include "foundation/RetourChariot.h"

using namespace tvl;

namespace {
// Compte les conversions que demande la machine à états.
class ChaineComptee : public TChaineUnicode {
public:
    int versUtf8 = 0, depuisUtf8 = 0;
    void CodePageVersUtf8(const std::string& t, int32_t p, std::string& s) override {
        ++versUtf8;
        TChaineUnicode::CodePageVersUtf8(t, p, s);
    }
    void Utf8VersCodePage(const std::string& t, int32_t p, std::string& s) override {
        ++depuisUtf8;
        TChaineUnicode::Utf8VersCodePage(t, p, s);
    }
};
} // namespace

TEST(ChaineUnicode, ObjetNeuf) {
    ChaineComptee c;
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatLesDeux);
    EXPECT_EQ(c.GetTexte(0), "");
    EXPECT_EQ(c.GetTexteUtf8(), "");
    EXPECT_EQ(c.versUtf8 + c.depuisUtf8, 0);
}

TEST(ChaineUnicode, EtatsEtCache) {
    ChaineComptee c;
    c.SetTexte(1252, "\xE9");
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatTexte);
    EXPECT_EQ(c.GetTexte(1252), "\xE9"); // même page : pas de conversion
    EXPECT_EQ(c.versUtf8 + c.depuisUtf8, 0);

    EXPECT_EQ(c.GetTexte(20127), "e");
    EXPECT_EQ(c.CodePageCourante(), 20127);
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatLesDeux);
    EXPECT_EQ(c.GetTexte(1252), "\xE9"); // refait depuis la forme UTF-8, pas depuis "e"
    EXPECT_EQ(c.GetTexteUtf8(), "\xC3\xA9");
    EXPECT_EQ(c.versUtf8, 1);
    EXPECT_EQ(c.depuisUtf8, 2);

    // Ranger de nouveau le même texte garde la forme UTF-8 valide.
    c.SetTexte(1252, "\xE9");
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatLesDeux);
    c.SetTexte(1252, "e");
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatTexte);
    EXPECT_EQ(c.GetTexteUtf8(), "e");
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatLesDeux);

    c.SetTexteUtf8("\xE2\x82\xAC");
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatUtf8);
    EXPECT_EQ(c.GetTexte(0), "\x80");
    c.ChangerCodePage(850);
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatUtf8);
    EXPECT_EQ(c.GetTexte(850), "?"); // pas d'euro dans la page de code 850
}

TEST(ChaineUnicode, Conversions) {
    std::u16string w;
    TChaineUnicode::ConvertirCodePageVersUnicode("\xE9", 20127, w);
    EXPECT_EQ(w, u"?");
    TChaineUnicode::ConvertirCodePageVersUnicode("\x80\xE9", 0, w);
    EXPECT_EQ(w, u"\u20AC\u00E9");
    std::string s;
    // Vers 1252 au plus proche : une lettre absente de 1252 prend sa lettre de base, le reste "?".
    TChaineUnicode::ConvertirUnicodeVersCodePage(u"\u0101\u00E9\u4E2D", 1252, s);
    EXPECT_EQ(s, "a\xE9?");
    TChaineUnicode::ConvertirUnicodeVersCodePage(u"\U0001F600", 20127, s);
    EXPECT_EQ(s, "??"); // un octet par unité UTF-16
    TChaineUnicode::ConvertirUtf8VersCodePage("\xF0\x9F\x98\x80", 65001, s);
    EXPECT_EQ(s, "\xF0\x9F\x98\x80");
    TChaineUnicode::ConvertirCodePageVersUnicode("\xF0\x9F\x98\x80", 65001, w);
    EXPECT_EQ(w, u"\U0001F600");
    TChaineUnicode::ConvertirUnicodeVersCodePage(w, 65001, s);
    EXPECT_EQ(s, "\xF0\x9F\x98\x80");
    // Un texte UTF-8 mal formé donne un texte vide dans toute autre page.
    for (int32_t p : {0, 1252, 20127, 850}) {
        TChaineUnicode::ConvertirUtf8VersCodePage("ab\xC3", p, s);
        EXPECT_EQ(s, "") << p;
    }
    TChaineUnicode::ConvertirCodePageVersUtf8("\x82t\x82", 850, s);
    EXPECT_EQ(s, "\xC3\xA9t\xC3\xA9");
}

TEST(ChaineUnicode, PageDeCodeInconnue) {
    std::u16string w;
    try {
        TChaineUnicode::ConvertirCodePageVersUnicode("x", 12345, w);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "La page de code 12345 n'est pas install\xE9" "e");
    }
    std::string s;
    EXPECT_THROW(TChaineUnicode::ConvertirUnicodeVersCodePage(u"x", 12345, s), EConvertError);
    TChaineUnicode::ConvertirCodePageVersUnicode("", 12345, w); // texte vide : rien à convertir
    EXPECT_EQ(w, u"");

    // Un réencodage manqué laisse la forme UTF-8 comme référence.
    TChaineUnicode c;
    c.SetTexte(1252, "\xE9");
    EXPECT_THROW(c.GetTexte(12345), EConvertError);
    EXPECT_EQ(c.EtatCourant(), TChaineUnicode::EtatUtf8);
    EXPECT_EQ(c.CodePageCourante(), 12345);
    EXPECT_EQ(c.GetTexte(1252), "\xE9");
}

TEST(ChaineUnicode, TableDeRepliAscii) {
    const unsigned char* t = TableRepliAscii();
    const std::pair<char16_t, char> lignes[] = {
        {u'A', 'A'},       {0x7F, 0x7F},     {0x00A0, ' '},   {0x2003, ' '},   {0x00AB, '<'},
        {0x2039, '<'},     {0x00BB, '>'},    {0x00A9, 'C'},   {0x00AE, 'R'},   {0x00C6, 'A'},
        {0x0104, 'A'},     {0x00E6, 'a'},    {0x00E7, 'c'},   {0x00EB, 'e'},   {0x0152, 'O'},
        {0x0153, 'o'},     {0x2014, '-'},    {0x00AD, '-'},   {0x2019, '\''},  {0x02BC, '\''},
        {0x2026, '.'},     {0x00B7, '.'},    {0x2122, 'T'},   {0x00B0, '?'},   {0x00DF, '?'},
        {0x00D7, '?'},     {0x00F7, '?'},    {0x20AC, '?'},   {0xFF21, 'A'},   {0xFF5E, '~'},
        {0x4E2D, '?'},     {0xD83D, '?'},    {0xFFFF, '?'},   {0x0141, 'L'},   {0x01CD, 'A'},
        {0x01F0, 'j'},     {0x0132, '?'},    {0x01C4, '?'},   {0x0219, '?'},   {0x01B5, '?'},
    };
    for (const auto& [u, b] : lignes) EXPECT_EQ(t[u], static_cast<unsigned char>(b)) << std::hex << int(u);
    // 371 sosies au-delà de l'ASCII, dont 162 dans Latin étendu A et B.
    const auto replis = [t](int de, int a) {
        int n = 0;
        for (int u = de; u <= a; ++u) n += t[u] != '?';
        return n;
    };
    EXPECT_EQ(replis(0x80, 0xFFFF), 371);
    EXPECT_EQ(replis(0x0100, 0x024F), 162);
}

TEST(ChaineUnicode, FinsDeLigne) {
    struct Cas { const char* texte; uint8_t mode; const char* attendu; };
    const Cas cas[] = {
        {"a\r\r\nb", 0, "a\r\n\r\nb"}, {"a\n\rb", 2, "a\r\rb"},       {"a\r\nb\rc\n", 1, "a\nb\nc\n"},
        {"a\r\nb\r", 3, "a<BR/>b<BR/>"}, {"a\r\nb", 4, "a\\nb"},      {"a\r\nb", 9, "a\r\nb"},
        {"", 0, ""},
    };
    for (const Cas& c : cas) {
        std::string r;
        ConvertirFinsDeLigne(c.texte, c.mode, r);
        EXPECT_EQ(r, c.attendu) << int(c.mode);
    }
    TChaineUnicode t;
    t.SetTexte(1252, "a\r\nb");
    t.GetTexteUtf8();
    t.ConvertirFinsDeLigne(1);
    EXPECT_EQ(t.EtatCourant(), TChaineUnicode::EtatLesDeux);
    EXPECT_EQ(t.GetTexte(1252), "a\nb");
    EXPECT_EQ(t.GetTexteUtf8(), "a\nb");
}
