// The demonstration base as the build makes it, read back: twenty-five pupils in every class, each
// of the age of his level in the base's school year, with guardians who have a civility and an address;
// every teacher with a civility, the staff's disciplines, every service with its weekly hours; and
// the same base each time it is built.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <set>
#include <map>
#include <vector>
#include <string>

#include "admin/parameters/Parametres.h"
#include "app/BaseDemo.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "print/device/EnTeteEtablissement.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

double AujourdhuiBaseDemo() { return 46371.4; } // 15/12/2026

class BaseDemoConstruite : public ::testing::Test {
protected:
    void SetUp() override {
        AujourdhuiPeriodes = &AujourdhuiBaseDemo;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }

    static std::string Civilite(uint32_t numero) {
        if (!numero || !StockageAllerAuRecord(UniteCivilites().Table(), numero)) return {};
        return CiviliteCourante().Libelle.Texte();
    }

    // Built at the name, opened, checked; what a user reads of it, one line a pupil, a teacher, a
    // discipline and a service.
    std::string Construire(const std::string& nom) {
        const std::string chemin = dossier.path().toStdString() + "/" + nom;
        EXPECT_TRUE(ConstruireBaseDemo(chemin));
        EXPECT_TRUE(OuvrirBase(chemin, false));
        if (!BaseChargee()) return {};
        std::string lu;
        int annee, mois, jour;
        DecoderDate(PremiereDate(), annee, mois, jour);
        std::map<std::string, int> parClasse;
        std::vector<uint32_t> eleves;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            return false;
        });
        for (uint32_t numero : eleves) {
            EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), numero));
            const Eleve e = EleveCourant();
            const std::string qui = e.Nom.Texte() + " " + e.Prenom.Texte();
            std::string classe;
            if (const uint32_t c = LireClasseEleveALaDate(numero, PremiereDate() + 1); c && StockageAllerAuRecord(UniteClasses().Table(), c))
                classe = ClasseCourante().Nom.Texte();
            EXPECT_EQ(classe.size(), 2u) << qui;
            if (classe.size() != 2) continue;
            ++parClasse[classe];
            int an, m, j;
            DecoderDate(e.DateNaissance, an, m, j);
            EXPECT_EQ(annee - an, 11 + ('6' - classe[0])) << qui << " en " << classe;
            const bool responsables = e.Responsables && StockageAllerAuRecord(UniteResponsables().Table(), e.Responsables);
            EXPECT_TRUE(responsables) << qui;
            if (!responsables) continue;
            const Responsables r = ResponsablesCourant();
            EXPECT_FALSE(Civilite(r.R[0].Civilite).empty()) << qui;
            EXPECT_FALSE(r.R[0].Adresse1.Texte().empty()) << qui;
            EXPECT_EQ(r.R[0].Ville.Texte(), e.Ville.Texte()) << qui;
            lu += qui + " " + classe + " " + std::to_string(int(e.DateNaissance)) + " " + std::to_string(e.Sexe) + " : " +
                  Civilite(r.R[0].Civilite) + " " + r.R[0].Prenoms.Texte() + ", " + Civilite(r.R[1].Civilite) + " " +
                  r.R[1].Prenoms.Texte() + ", " + r.R[0].Adresse1.Texte() + " " + r.R[0].CodePostal.Texte() + "\n";
        }
        EXPECT_EQ(parClasse.size(), 7u);
        for (const auto& [classe, n] : parClasse) EXPECT_EQ(n, 25) << classe;
        ParcourirNumeros(UniteProfesseurs().Table(), [&] {
            const Professeur p = ProfesseurCourant();
            // the base's own record without a name stands for no teacher
            if (p.Nom.Texte().empty()) return false;
            EXPECT_FALSE(Civilite(p.Civilite).empty()) << p.Nom.Texte();
            lu += Civilite(p.Civilite) + " " + p.Nom.Texte() + "\n";
            return false;
        });
        int disciplines = 0;
        ParcourirNumeros(UniteDisciplines().Table(), [&] {
            ++disciplines;
            lu += DisciplineCourante().Code.Texte() + "\n";
            return false;
        });
        EXPECT_EQ(disciplines, 7);
        int services = 0, sansClasse = 0;
        ParcourirNumeros(UniteServices().Table(), [&] {
            ++services;
            sansClasse += ServiceCourant().Classe == 0 && ServiceCourant().Groupe != 0;
            EXPECT_GT(ServiceCourant().VolumeHoraire, 0u);
            lu += std::to_string(ServiceCourant().VolumeHoraire) + " ";
            return false;
        });
        // five subjects in each class, and Latin taught to its group without a class
        EXPECT_EQ(services, 7 * 5 + 1);
        EXPECT_EQ(sansClasse, 1);
        FermerBase();
        return lu;
    }

    QTemporaryDir dossier;
    ::essai::GardeCrochet<double (*)()> jour_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
};

TEST_F(BaseDemoConstruite, DesElevesAvecLeursResponsablesDansChaqueClasseEtLaMemeBaseChaqueFois) {
    const std::string premiere = Construire("Demo.TVL");
    ASSERT_FALSE(premiere.empty());
    EXPECT_EQ(Construire("Encore.TVL"), premiere);
}

// The year the cards print: the school year in the saved header, the trimesters of every class
// with the standard report card, 4 to 6 tests a service a trimester with their marks (a few absent
// and exempted; one test on /40 and one optional), an appraisal per pupil, service and trimester and
// the council's, one recipient per family (some with an e-mail address), and absences and lateness;
// built in a few seconds.
TEST_F(BaseDemoConstruite, UneAnneeDeNotesDAppreciationsEtDeVieScolaire) {
    const std::string chemin = dossier.path().toStdString() + "/Demo.TVL";
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_TRUE(ConstruireBaseDemo(chemin));
    const qint64 ms = chrono.elapsed();
    std::printf("demonstration base built in %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 30000);
    ASSERT_TRUE(OuvrirBase(chemin, false));
    // the header's school year, as the file holds it (15/12/2026: the year 2026-2027)
    EXPECT_EQ(AnneeScolaire(), "2026-2027");
    int an, mois, jour;
    DecoderDate(PremiereDate(), an, mois, jour);
    EXPECT_EQ(an, 2026);
    EXPECT_GE(mois, 8);
    EXPECT_LE(mois, 9);

    std::string standard;
    ParcourirNumeros(UniteBulletins().Table(), [&] {
        if (BulletinEstStandard()) standard = std::to_string(StockageNumeroRecordCourant(UniteBulletins().Table()));
        return false;
    });
    ASSERT_FALSE(standard.empty());
    std::map<uint32_t, std::set<uint32_t>> trimestresParClasse;
    ParcourirNumeros(UniteRelationsPeriodeClasse().Table(), [&] {
        const RelationPeriodeClasse& r = RelationPeriodeClasseCourante();
        if (r.Periode >= kPeriodeT1 && r.Periode <= kPeriodeT3) {
            EXPECT_EQ(std::to_string(r.Bulletin), standard) << "class " << r.Classe << " period " << r.Periode;
            trimestresParClasse[r.Classe].insert(r.Periode);
        }
        return false;
    });
    // the seven classes (and the base's own record of no class)
    ASSERT_GE(trimestresParClasse.size(), 7u);
    for (const auto& [classe, trimestres] : trimestresParClasse) EXPECT_EQ(trimestres.size(), 3u) << classe;

    // one recipient of the cards per family, some reached by e-mail
    int familles = 0, avecCourriel = 0;
    ParcourirNumeros(UniteResponsables().Table(), [&] {
        const Responsables& r = ResponsablesCourant();
        if (r.R[0].Nom.Texte().empty()) return false;
        ++familles;
        EXPECT_EQ(int(r.R[0].DestinataireBulletin) + int(r.R[1].DestinataireBulletin), 1) << r.R[0].Nom.Texte();
        if (!r.R[0].Email.Texte().empty() && r.R[0].AutorisationEmail) ++avecCourriel;
        return false;
    });
    EXPECT_GE(familles, 150);
    EXPECT_GT(avecCourriel, familles / 5);
    EXPECT_LT(avecCourriel, familles / 2);

    std::map<uint32_t, int> devoirsParService;
    std::map<uint32_t, TNote> baremes;
    int sur40 = 0, facultatifs = 0;
    ParcourirNumeros(UniteTableDevoirs().Table(), [&] {
        const Devoir& d = DevoirEnCours();
        ++devoirsParService[d.Service];
        baremes[StockageNumeroRecordCourant(UniteTableDevoirs().Table())] = d.Bareme;
        sur40 += d.Bareme == 40 * 256;
        facultatifs += d.Facultatif != 0;
        // the tests list shows each test's average, on its scale: stored once its marks are in
        EXPECT_TRUE(NoteEstNumerique(d.Moyenne) && d.Moyenne <= d.Bareme) << d.Ident;
        return false;
    });
    ASSERT_EQ(devoirsParService.size(), 7u * 5 + 1);
    EXPECT_EQ(sur40, 1);
    EXPECT_EQ(facultatifs, 1);
    for (const auto& [service, n] : devoirsParService) {
        EXPECT_GE(n, 3 * 4) << service;
        EXPECT_LE(n, 3 * 6) << service;
    }
    int notes = 0, absents = 0, dispenses = 0;
    ParcourirNumeros(UniteNotesDEleve().Table(), [&] {
        const TNote n = NoteDEleveCourante().Note;
        ++notes;
        absents += n == kNoteAbsent;
        dispenses += n == kNoteDispense;
        if (NoteEstNumerique(n)) {
            EXPECT_LE(n, baremes[NoteDEleveCourante().Devoir]);
        }
        return false;
    });
    EXPECT_GT(absents, 0);
    EXPECT_GT(dispenses, 0);
    EXPECT_LT(absents + dispenses, notes / 20);

    // per pupil and trimester: one appraisal per service he follows (his class's five, and Latin for
    // the Latin group's pupils) and the council's
    std::vector<uint32_t> latinistes;
    ASSERT_TRUE(GroupesTrouverParNom("Latin 5e"));
    GroupeListerElevesEntreDates(latinistes, PremiereDate(), DerniereDate());
    EXPECT_EQ(latinistes.size(), 10u);
    std::map<std::pair<uint32_t, uint32_t>, std::pair<int, int>> appreciations;
    ParcourirNumeros(UniteAppreciations().Table(), [&] {
        const Appreciation& a = AppreciationCourante();
        auto& compte = appreciations[{a.Eleve, a.Periode}];
        (a.Service ? compte.first : compte.second)++;
        EXPECT_FALSE(a.Texte.Texte().empty());
        return false;
    });
    EXPECT_EQ(appreciations.size(), 7u * 25 * 3);
    for (const auto& [cle, compte] : appreciations) {
        const bool latiniste = std::find(latinistes.begin(), latinistes.end(), cle.first) != latinistes.end();
        EXPECT_EQ(compte.first, latiniste ? 6 : 5) << cle.first << " " << cle.second;
        EXPECT_EQ(compte.second, 1) << cle.first << " " << cle.second;
    }
    std::set<uint32_t> absentsVS, enRetard;
    int absences = 0, retards = 0;
    ParcourirNumeros(UniteAbsences().Table(), [&] {
        ++absences;
        absentsVS.insert(AbsenceCourante().Eleve);
        return false;
    });
    ParcourirNumeros(UniteRetards().Table(), [&] {
        ++retards;
        enRetard.insert(RetardCourant().Eleve);
        return false;
    });
    EXPECT_GT(absences, 175);
    EXPECT_GT(retards, 175);
    EXPECT_GT(absentsVS.size(), 100u);
    EXPECT_GT(enRetard.size(), 100u);
    // as the cards count them over the year
    uint32_t retardsComptes = 0, absencesComptees = 0;
    for (uint32_t eleve : enRetard)
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) retardsComptes += CompterRetardsEleveEntreDates(PremiereDate(), DerniereDate());
    for (uint32_t eleve : absentsVS)
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve))
            absencesComptees += CompterAbsencesEleveEntreDates(false, PremiereDate(), DerniereDate()) > 0;
    EXPECT_EQ(retardsComptes, uint32_t(retards));
    EXPECT_EQ(absencesComptees, absentsVS.size());
    FermerBase();
}

// A school a user recognises: every pupil's name its own, every family's guardians their own, the
// staff as people with a first name (no function posing as one), the school's name, address and
// letterhead instead of a new base's, and the zone's holidays with the public holidays under their
// own names.
TEST_F(BaseDemoConstruite, UnEtablissementQuOnReconnait) {
    const std::string chemin = dossier.path().toStdString() + "/Demo.TVL";
    ASSERT_TRUE(ConstruireBaseDemo(chemin));
    ASSERT_TRUE(OuvrirBase(chemin, false));

    std::map<std::string, int> noms;
    std::map<std::string, int> familles;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        const Eleve& e = EleveCourant();
        ++noms[e.Nom.Texte() + " " + e.Prenom.Texte()];
        return false;
    });
    for (const auto& [nom, n] : noms) EXPECT_EQ(n, 1) << nom;
    ParcourirNumeros(UniteResponsables().Table(), [&] {
        const Responsables& r = ResponsablesCourant();
        if (r.R[0].Nom.Texte().empty()) return false;
        ++familles[r.R[0].Nom.Texte() + " " + r.R[0].Prenoms.Texte() + " / " + r.R[1].Nom.Texte() + " " + r.R[1].Prenoms.Texte()];
        return false;
    });
    for (const auto& [couple, n] : familles) EXPECT_EQ(n, 1) << couple;

    int personnels = 0;
    ParcourirNumeros(UniteAgents().Table(), [&] {
        const Agent& a = AgentCourant();
        ++personnels;
        EXPECT_FALSE(a.Prenoms.Texte().empty()) << a.Nom.Texte();
        EXPECT_FALSE(Civilite(a.Civilite).empty()) << a.Nom.Texte();
        EXPECT_NE(a.Nom.Texte(), TraduireCle("TvlAgentConseilDiscipline"));
        return false;
    });
    EXPECT_GE(personnels, 4);

    // every teacher may call the roll of his courses in teacher mode, with the profile he is given
    int professeurs = 0;
    ParcourirNumeros(UniteProfesseurs().Table(), [&] {
        const uint32_t n = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // record 1 is the base's generic teacher
        if (n < 2 || ProfesseurCourant().Historique) return false;
        ++professeurs;
        EXPECT_NE(AutorisationProfSaisirAbsences(n), 0) << ProfesseurCourant().Nom.Texte();
        EXPECT_NE(AutorisationProfConsulterToutesAbsences(n), 0) << ProfesseurCourant().Nom.Texte();
        return false;
    });
    EXPECT_GE(professeurs, 2);

    EXPECT_NE(NomEtablissement(), "VELMAR");
    EXPECT_FALSE(NomInfosEtablissement().empty());
    EXPECT_FALSE(AdresseEtablissement().empty());
    EXPECT_FALSE(VilleEtablissement().empty());
    const TEnTeteEtablissement entete = EnTeteBaseCourante();
    EXPECT_EQ(entete.Ligne(0), NomInfosEtablissement());
    EXPECT_EQ(entete.Ligne(1), AdresseEtablissement());
    EXPECT_TRUE(entete.AfficherTexte());

    // 15/12/2026: the 2026-2027 year; the Lyon zone's autumn and Christmas holidays, the public
    // holidays alone under their names
    std::map<std::string, std::pair<int, int>> conges;
    ParcourirNumeros(UniteJoursFeries().Table(), [&] {
        const JourFerie& j = JourFerieCourant();
        conges[j.Libelle.Texte()] = {NumeroJour(j.DateDebut), NumeroJour(j.DateFin)};
        return false;
    });
    const auto dans = [&](const std::string& libelle, int a, int m, int jr) {
        const auto it = conges.find(libelle);
        const int d = NumeroJour(EncoderDate(a, m, jr));
        return it != conges.end() && it->second.first <= d && d <= it->second.second;
    };
    EXPECT_TRUE(dans("Vacances de la Toussaint", 2026, 10, 26));
    EXPECT_TRUE(dans("Vacances de No\xEBl", 2026, 12, 25));
    EXPECT_TRUE(dans("Armistice 1918", 2026, 11, 11));
    EXPECT_TRUE(dans("Ascension", 2027, 5, 6));
    EXPECT_TRUE(dans("F\xEAte du travail", 2027, 5, 1));
    EXPECT_TRUE(EstJourFerie(EncoderDate(2027, 2, 15))) << "the zone's winter holidays";
    EXPECT_FALSE(EstJourFerie(EncoderDate(2026, 12, 15)));
    FermerBase();
}

} // namespace
