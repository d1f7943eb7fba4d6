// The numeric field's typing rules: digits overwrite in place and the format never breaks.
#include <gtest/gtest.h>

#include <QTest>

#include "controls/VCLEdit.h"
#include "platform/vcl/Forms.h"

namespace tvl {
namespace {

using namespace vcl;

// One row of the typing table: the field's state before, the keys, and its state after. Caret
// positions count the characters to the left, so in "53,78" position 3 is just after the comma.
struct Frappe {
    const char* nom;
    int decimales;
    const char* depart;
    int caret;
    const char* tape;  // '<' Backspace, '>' Delete, '*' select all
    const char* attendu;
    int caretFinal;
};

TEST(VyxEdit, Frappe) {
    // Whole digits are inserted: 3 typed at position 1 of "5,00" gives "53,00". Decimals keep
    // their count: Backspace at the end of "53,78" leaves a zero in place, "53,70", while Delete
    // at position 3 moves the 8 left and fills the end, "53,80".
    const Frappe cas[] = {
        {"chiffre sur le zéro", 2, "0,00", 0, "5", "5,00", 1},
        {"la partie entière grandit", 2, "5,00", 1, "3", "53,00", 2},
        {"la virgule passe après le séparateur", 2, "53,00", 1, ",", "53,00", 3},
        {"le point aussi", 2, "53,00", 0, ".", "53,00", 3},
        {"décimales en surfrappe", 2, "53,00", 3, "78", "53,78", 5},
        {"rien après la dernière décimale", 2, "53,78", 5, "9", "53,78", 5},
        {"retour arrière sur une décimale", 2, "53,78", 5, "<", "53,70", 4},
        {"retour arrière après la virgule", 2, "53,78", 3, "<", "53,78", 2},
        {"retour arrière sur le seul chiffre entier", 2, "5,00", 1, "<", "0,00", 1},
        {"suppression d'un chiffre entier", 2, "53,78", 0, ">", "3,78", 0},
        {"suppression d'une décimale", 2, "53,78", 3, ">", "53,80", 3},
        {"suppression du séparateur : le curseur le passe", 2, "53,78", 2, ">", "53,78", 3},
        {"tout sélectionné puis un chiffre", 2, "53,78", 0, "*4", "4,00", 1},
        {"lettres refusées", 2, "0,00", 0, "a", "0,00", 0},
        {"sans décimales, la virgule est refusée", 0, "0", 1, ",", "0", 1},
        {"sans décimales, les chiffres s'insèrent", 0, "12", 2, "3", "123", 3},
    };
    TForm fiche;
    auto* e = new TVyxEdit(&fiche);
    fiche.Show();
    for (const Frappe& c : cas) {
        SCOPED_TRACE(c.nom);
        // The rows share one field, so each sets its whole state again. The caret comes last
        // because writing a text moves it.
        e->SetDecimals(c.decimales);
        e->SetText(c.depart);
        e->setCursorPosition(c.caret);
        for (const char* p = c.tape; *p; ++p) {
            if (*p == '<') QTest::keyClick(e, Qt::Key_Backspace);
            else if (*p == '>') QTest::keyClick(e, Qt::Key_Delete);
            else if (*p == '*') e->selectAll();
            else QTest::keyClick(e, *p);
        }
        EXPECT_EQ(e->Text(), c.attendu);
        EXPECT_EQ(e->cursorPosition(), c.caretFinal);
    }
}

TEST(VyxEdit, ValeurDecimalesEtBornes) {
    TForm fiche;
    auto* e = new TVyxEdit(&fiche);
    EXPECT_EQ(e->Text(), "0,00");
    EXPECT_EQ(e->Width(), 73);
    e->SetDecimals(12);
    // More decimals than the field accepts are brought down to 9, not refused.
    EXPECT_EQ(e->Decimals(), 9);
    e->SetDecimals(1);
    e->SetValue(-2.25);
    EXPECT_EQ(e->Text(), "-2,3");  // rounded to the decimals shown
    // The half is rounded away from zero, and the value read back is the rounded one, not the
    // -2.25 that was set.
    EXPECT_DOUBLE_EQ(e->Value(), -2.3);
    int invalides = 0;
    e->OnInvalidEntry = [&](TObject*) { ++invalides; };
    e->MinValue = 0;
    e->MaxValue = 10;
    // DoExit is called directly, so no focus change is needed. The value -2.3 is below the minimum
    // of 0 and is reported; 5 lies within the bounds and is not, so the count stays at 1.
    e->DoExit();
    e->SetValue(5);
    e->DoExit();
    EXPECT_EQ(invalides, 1);
}

} // namespace
} // namespace tvl
