// The screens' questions on a pupil's marks, and the tables' requests for a typed text, as the
// program answers them once its modules have started: nothing installed by the test but the tests'
// dates, which the tests table gives.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/NotesPourEcrans.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "tables/NotesPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

TEST(NotesEcrans, DatesDesNotesDUnEleve) {
    ReinitialiserCrochetsTables();
    LibererTables();
    DefinirTables();
    essai::GardeCrochet<NotesPourDonnees> notes{NotesDonnees};
    NotesDonnees.DateDevoir = [](uint32_t devoir) { return 46000.0 + 10 * devoir; };
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    TUniteTable& devoirs = *UniteParTag(".DEV");
    std::vector<uint8_t> m(devoirs.Description().TailleMemoire);
    for (int i = 0; i < 3; ++i) {
        devoirs.InitialiserEnregistrement(m.data());
        ASSERT_TRUE(devoirs.Creer(m.data(), devoirs.Commande(1, 0)));
    }
    // Marks in tests 1 and 3: days 46010 and 46030.
    ASSERT_TRUE(NoteDEleveCreer(kNoteVingt, eleve, 1, false));
    ASSERT_TRUE(NoteDEleveCreer(kNoteAbsent, eleve, 3, false));

    EXPECT_EQ(NotesEcrans.DerniereDateAvant(eleve, kAucuneNoteApres), 46030);
    EXPECT_EQ(NotesEcrans.DerniereDateAvant(eleve, 46029), 46010);
    EXPECT_EQ(NotesEcrans.DerniereDateAvant(eleve, 46009), 0);
    EXPECT_EQ(NotesEcrans.ProchaineDateApres(eleve, 46011), 46030);
    EXPECT_EQ(NotesEcrans.ProchaineDateApres(eleve, 46031), kAucuneNoteApres);
    EXPECT_TRUE(NotesEcrans.ANotes(eleve, 46010, 46010));
    EXPECT_FALSE(NotesEcrans.ANotes(eleve, 46011, 46029));
    // No service links a test to a group here: no mark is in the group.
    EXPECT_EQ(NotesEcrans.DerniereDateGroupe(eleve, 1, kAucuneNoteApres), 0);
    EXPECT_EQ(NotesEcrans.ProchaineDateGroupe(eleve, 1, 0), kAucuneNoteApres);
    // The pupils' exit date is bounded by his last mark.
    EXPECT_EQ(NotesDonnees.DerniereNote(eleve), 46030);
    LibererTables();
    ReinitialiserCrochetsTables();
}

} // namespace

// The teachers' password commands ask through the marks' one-line entry dialog: a web password
// typed in lower case comes back in capitals; Escape gives nothing, whatever was typed.
TEST(NotesEcrans, MotsDePasseSaisisDansLaFenetreDUneLigne) {
    struct Cas {
        int genre;
        const char* tape;
        bool valider;
        std::optional<std::string> attendu;
    } cas[] = {
        {6, "prof2026", true, "PROF2026"},
        {5, "secret", true, "SECRET"},
        {6, "abandon", false, std::nullopt},
    };
    for (const Cas& c : cas) {
        std::string titre;
        test::Repondeur<TFicheSaisieChaine> r([&](TFicheSaisieChaine* f) {
            titre = f->Caption();
            QTest::keyClicks(f->EditSaisieCommentaire, c.tape);
            if (!c.valider) {
                QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Escape);
                return;
            }
            QTest::keyClick(f->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(f->BtnValider, Qt::Key_Return);
        });
        EXPECT_EQ(NotesDonnees.SaisirTexte(c.genre, 12), c.attendu) << c.tape;
        EXPECT_EQ(titre, TraduireCle("EcnSaisieChaineMotDePasse")) << c.tape;
    }
}
