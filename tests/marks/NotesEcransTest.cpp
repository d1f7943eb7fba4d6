// The screens' questions on a pupil's marks, as the program answers them once its modules have
// started: nothing installed by the test but the tests' dates, which the tests table gives.
#include <gtest/gtest.h>

#include <vector>

#include "GardeCrochet.h"
#include "controls/NotesPourEcrans.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlEleves.h"
#include "tables/TvlNotesDEleve.h"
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
