// A service of the demonstration base deleted as the services list deletes its selection: refused,
// with what it holds named, while it holds marks or appraisals; once emptied it goes with its tests,
// and the next service created, which takes its record number, starts with nothing of it, saved and
// reopened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseDemoEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/CreationBase.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"

namespace tvl {
namespace {

// Runs the services list's deletion on the demonstration base and checks both outcomes, refusal
// and removal. Numeros walks a table and keeps the record numbers whose current record passes the
// filter; the helpers built on it narrow this to what one service holds, and the tests compare
// those lists before and after SupprimerCommeLaListe. The fixture picks a main service by rank and
// brings it to the wanted state. The filters take no record as argument, so they mean something
// only during a walk of their own table.
std::vector<uint32_t> Numeros(TUniteTable& u, const std::function<bool()>& garder) {
    std::vector<uint32_t> n;
    ParcourirNumeros(u.Table(), [&] {
        if (garder()) n.push_back(StockageNumeroRecordCourant(u.Table()));
        return false;
    });
    return n;
}

std::vector<uint32_t> DevoirsDe(uint32_t s) { return Numeros(UniteTableDevoirs(), [s] { return DevoirEnCours().Service == s; }); }
std::vector<uint32_t> AppreciationsDe(uint32_t s) { return Numeros(UniteAppreciations(), [s] { return AppreciationCourante().Service == s; }); }
std::vector<uint32_t> AnnuellesDe(uint32_t s) {
    return Numeros(UniteAppreciationsAnnuelles(), [s] { return AppreciationAnnuelleCourante().Service == s; });
}
std::vector<uint32_t> LiensDe(uint32_t s) {
    return Numeros(UniteRelationsDevoirService(), [s] { return RelationDevoirServiceCourante().Service == s; });
}

// The services list's deletion of one service; whether it went.
bool SupprimerCommeLaListe(uint32_t service) {
    // The set is both the request and the answer: ServicesSupprimer takes out the numbers it
    // deleted, so a number still there means a refusal. With one service put in, Nombre stays 1
    // when it is refused and falls to 0 when it goes.
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    LongSetAjouter(service, ensemble);
    ServicesSupprimer(ensemble);
    // Read before LongSetLiberer, which gives the set's contents back.
    const bool supprime = ensemble.Nombre == 0;
    LongSetLiberer(ensemble);
    return supprime;
}

class SuppressionServiceDemo : public essai_demo::BaseDemoOuverte {
protected:
    // The n-th main service of the base, with what it is made of.
    uint32_t ServiceNumero(size_t n) {
        // Ranks count from 0 among the services whose Principal is not zero. A rank past the end
        // gives 0, which the tests reject before using it as a record number.
        const auto principaux = Numeros(UniteServices(), [] { return ServiceCourant().Principal != 0; });
        return n < principaux.size() ? principaux[n] : 0;
    }
    static void SansNotes(uint32_t s) {
        // The numbers are collected before the first deletion, so the walk of the table is over
        // when its records start to go. A failed assertion here leaves only this helper, not the
        // test that called it.
        for (uint32_t d : DevoirsDe(s)) ASSERT_TRUE(SupprimerDevoirParNumero(d));
        // The service is left with one test without marks rather than with none, so a later
        // deletion has a test to take along.
        ASSERT_TRUE(CreerDevoir(s, kNoteUn, false, PremiereDateDe(), false, false, "vide", kNoteVingt, false, {{s, kPeriodeT1, 0}}));
    }
    static void SansAppreciations(uint32_t s) {
        // SupprimerAppreciation takes no argument and works on the current record, hence the call
        // through SurEnregistrement for each number.
        for (uint32_t a : AppreciationsDe(s))
            SurEnregistrement(UniteAppreciations(), a, [] { SupprimerAppreciation(); });
    }
    static double PremiereDateDe() { return PremiereDate() + 14; }
    static void AvecAppreciationAnnuelle(uint32_t s) {
        Service r{};
        // Copied out because the class is needed after the callback has returned, to find a pupil
        // and the level under which the annual appraisal is created.
        SurEnregistrement(UniteServices(), s, [&] { r = ServiceCourant(); });
        const auto eleves = ElevesDeClasseEntreDates(r.Classe, PremiereDate(), DerniereDate());
        ASSERT_FALSE(eleves.empty());
        uint32_t niveau = 0;
        SurEnregistrement(UniteClasses(), r.Classe, [&] { niveau = ClasseCourante().Niveau; });
        ASSERT_TRUE(AppreciationsAnnuellesCreer(eleves[0], 0, niveau, s, "Bon travail sur l'année"));
    }
};

TEST_F(SuppressionServiceDemo, RefuseeTantQuIlTientDesResultatsNommesDansLeMessage) {
    const std::string notes = TraduireCle("TvlServiceTientNotes"), appr = TraduireCle("TvlServiceTientAppreciations"),
                      annuelles = TraduireCle("TvlServiceTientAppreciationsAnnuelles");
    // Preparer sets up the service, Nommes lists the texts the refusal must contain and Tus those
    // it must leave out. The cases use ranks 0, 1 and 2, so what one prepares does not alter the
    // service of the next.
    const struct {
        const char* Cas;
        size_t Service;
        std::function<void(uint32_t)> Preparer;
        std::vector<std::string> Nommes, Tus;
    } cas[] = {
        {"notes et appréciations", 0, [](uint32_t) {}, {notes, appr}, {annuelles}},
        {"appréciations seules", 1, [](uint32_t s) { SansNotes(s); }, {appr}, {notes, annuelles}},
        {"annuelle seule", 2, [](uint32_t s) {
             SansNotes(s);
             SansAppreciations(s);
             AvecAppreciationAnnuelle(s);
         }, {annuelles}, {notes, appr}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t s = ServiceNumero(c.Service);
        ASSERT_NE(s, 0u);
        c.Preparer(s);
        // Counted after the preparation: the last two cases have exactly one test here, the empty
        // one. The same count after the refusal shows that no test was deleted on the way.
        const size_t devoirs = DevoirsDe(s).size();
        // Cleared after the preparation so that the single message expected below can only come
        // from the deletion.
        messages.clear();
        EXPECT_FALSE(SupprimerCommeLaListe(s));
        EXPECT_TRUE(EnregistrementExiste(UniteServices(), s));
        EXPECT_EQ(DevoirsDe(s).size(), devoirs);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(TraduireCle("TvlServiceNonSupprimeIlTient")), std::string::npos) << messages[0];
        for (const std::string& n : c.Nommes) EXPECT_NE(messages[0].find(n), std::string::npos) << messages[0];
        for (const std::string& n : c.Tus) EXPECT_EQ(messages[0].find(n), std::string::npos) << messages[0];
    }
}

TEST_F(SuppressionServiceDemo, VideIlPartAvecSesDevoirsEtLeSuivantNeRecoitRien) {
    const uint32_t s = ServiceNumero(3);
    ASSERT_NE(s, 0u);
    SansNotes(s);
    SansAppreciations(s);
    const std::vector<uint32_t> devoirsVides = DevoirsDe(s);
    ASSERT_EQ(devoirsVides.size(), 1u);
    Service image{};
    // Copied while the record still exists; its subject, class and teacher are used again once it
    // is gone.
    SurEnregistrement(UniteServices(), s, [&] { image = ServiceCourant(); });
    messages.clear();
    ASSERT_TRUE(SupprimerCommeLaListe(s));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(EnregistrementExiste(UniteServices(), s));
    EXPECT_FALSE(EnregistrementExiste(UniteTableDevoirs(), devoirsVides[0]));
    EXPECT_TRUE(LiensDe(s).empty());

    // the same subject, class and teacher again: the freed record number, empty
    Service r;
    ServicesInitialiserEnregistrement(r);
    r.Matiere = image.Matiere;
    r.Classe = image.Classe;
    r.Professeur = image.Professeur;
    ASSERT_TRUE(ServicesCreer(r, nullptr, true));
    const uint32_t nouveau = StockageNumeroRecordCourant(UniteServices().Table());
    // The reuse of the number is what gives the checks below their force: a test, link or
    // appraisal still pointing to the old service would now appear under the new one.
    EXPECT_EQ(nouveau, s);
    const std::string chemin = dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString();
    // Saved, closed and opened again, so that the lists below are read from the saved base and not
    // from what was in memory.
    ASSERT_TRUE(EnregistrerBase(0));
    FermerBase();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    ASSERT_TRUE(EnregistrementExiste(UniteServices(), nouveau));
    EXPECT_TRUE(DevoirsDe(nouveau).empty());
    EXPECT_TRUE(LiensDe(nouveau).empty());
    EXPECT_TRUE(AppreciationsDe(nouveau).empty());
    EXPECT_TRUE(AnnuellesDe(nouveau).empty());
    FermerBase();
}

} // namespace
} // namespace tvl
