// Another base's absences, lateness and exemptions brought into the open base: the pupils found by
// identity whatever their record numbers, the open absences closed when the user says so, nothing
// doubled by a second import, a base held by another station read through its ".sav" copy, and a
// refusal or a failure half-way that leaves the open base and the other base's file as they were.
#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "imports/professeurs/ImportAbsencesAutreBase.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace fs = std::filesystem;

namespace tvl {
namespace {
namespace import_absences_autre_base {

std::string LireOctets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

uint32_t EleveAbs(const std::string& nom, const std::string& prenom, double naissance) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter(nom);
    e.Prenom.Affecter(prenom);
    e.DateNaissance = naissance;
    EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    return StockageNumeroRecordCourant(UniteEleves().Table());
}

uint32_t EleveNomme(const std::string& nom, const std::string& prenom, double naissance) {
    TPositionSauvee p(UniteEleves().Table());
    return ElevesTrouverParNomPrenomDate(nom, prenom, naissance) ? StockageNumeroRecordCourant(UniteEleves().Table()) : 0;
}

// Every absence of the base as "pupil's name:start-end:reason's label", in walk order.
std::vector<std::string> AbsencesDeLaBase() {
    std::vector<std::string> v;
    UniteAbsences().Parcourir(1, [&] {
        const Absence a = AbsenceCourante();
        std::string eleve, motif;
        {
            TPositionSauvee p(UniteEleves().Table());
            if (StockageAllerAuRecord(UniteEleves().Table(), a.Eleve)) eleve = EleveCourant().Nom.Texte();
        }
        {
            TPositionSauvee p(UniteMotifsAbsence().Table());
            if (a.Motif && StockageAllerAuRecord(UniteMotifsAbsence().Table(), a.Motif)) motif = MotifAbsenceCourant().Libelle.Texte();
        }
        v.push_back(eleve + ":" + std::to_string(a.PlaceDebut) + "-" +
                    (a.PlaceFin == kPlaceOuverte ? std::string("ouverte") : std::to_string(a.PlaceFin)) + ":" + motif);
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

const double kNaissanceDurand = EncoderDate(2012, 3, 4);
const double kNaissanceMartin = EncoderDate(2012, 5, 6);

class ImportAbsencesAutreBase : public ::testing::Test {
public:
    QTemporaryDir dossier;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    TProcAfficherMessage ancien;
    int reponse = vcl::mrYes;
    std::string autre;
    uint32_t debut = 0, ppj = 0;
    uint16_t identifiant = 0;

    std::string D() const { return dossier.path().toStdString(); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (boutons & mbOK) {
                messages.push_back(texte);
                return int(vcl::mrOk);
            }
            questions.push_back(texte);
            return reponse;
        };
        ReinitialiserProfesseurConnecte();
        // the other base: two pupils, a reason, a closed absence, an open one, a lateness and an
        // exemption of a subject
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        debut = ConvertirDateEnPlace(LireCalendrier().PremierJour + 14);
        ppj = uint32_t(PlacesParJourGrille());
        ASSERT_GE(ppj, 1u);
        const uint32_t durand = EleveAbs("DURAND", "Paul", kNaissanceDurand);
        const uint32_t martin = EleveAbs("MARTIN", "Lea", kNaissanceMartin);
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        const uint32_t maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(AbsenceCreer(durand, maladie, debut, debut + ppj - 1, 0));
        ASSERT_TRUE(AbsenceCreer(martin, 0, debut + ppj, kPlaceOuverte, 0));
        ASSERT_TRUE(RetardCreer(durand, debut + 2 * ppj, 0, 0, "", 10));
        ASSERT_TRUE(CreerMatiere("EDUCATION PHYSIQUE", "EPS", 0, 0, false));
        const uint32_t eps = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(DispenseCreer(martin, eps, "certificat", LireCalendrier().PremierJour + 20, LireCalendrier().PremierJour + 30));
        autre = D() + "/Autre.TVL";
        ASSERT_TRUE(EnregistrerFichierBase(autre, true));
        identifiant = Entete.IdentifiantBase;
        FermerBase();
        // this base: the same pupils made the other way round, the subject, nothing of school life;
        // both are copies of one base, as one kept at another desk is
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = identifiant;
        ASSERT_EQ(ConvertirDateEnPlace(LireCalendrier().PremierJour + 14), debut);
        EleveAbs("ANCIEN", "Max", EncoderDate(2011, 1, 1));
        EleveAbs("MARTIN", "Lea", kNaissanceMartin);
        EleveAbs("DURAND", "Paul", kNaissanceDurand);
        ASSERT_TRUE(CreerMatiere("EDUCATION PHYSIQUE", "EPS", 0, 0, false));
    }
    void TearDown() override {
        FermerBase();
        ReinitialiserProfesseurConnecte();
        ProcAfficherMessage = ancien;
    }
    bool SansVerrou() const {
        for (const auto& e : fs::directory_iterator(D()))
            if (e.path().extension() == ".sem") return false;
        return true;
    }
    std::string Fin(uint32_t place) const { return std::to_string(place); }
};

// The records come with their pupils found by identity (other record numbers here), the reason
// made by its label; the open absence asks the question and, on Yes, ends with its day; a second
// import adds nothing; the other base's file is left byte for byte and no lock stays.
TEST_F(ImportAbsencesAutreBase, AbsencesRetardsDispensesEtAbsencesOuvertes) {
    const std::string octets = LireOctets(autre);
    const size_t historique = InformationsBaseCompter();
    ASSERT_TRUE(ImporterAbsencesDUneBase(autre));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(TraduireCle("TvlFichierDesAbsencesOuvertesOntEteImportees")), std::string::npos);
    EXPECT_EQ(questions[0].substr(questions[0].size() - 2), " ?");
    // closed at the last place of the file's day: the place before the next day's first
    const QDate j = QFileInfo(QString::fromStdString(autre)).lastModified().date();
    const uint32_t fin = ConvertirDateEnPlace(EncoderDate(j.year(), j.month(), j.day()) + 1) - 1;
    EXPECT_EQ(AbsencesDeLaBase(), (std::vector<std::string>{"DURAND:" + Fin(debut) + "-" + Fin(debut + ppj - 1) + ":MALADIE",
                                                           "MARTIN:" + Fin(debut + ppj) + "-" + Fin(fin) + ":"}));
    ASSERT_EQ(UniteRetards().Compter(), 1u);
    UniteRetards().Parcourir(1, [&] {
        EXPECT_EQ(RetardCourant().Eleve, EleveNomme("DURAND", "Paul", kNaissanceDurand));
        EXPECT_EQ(RetardCourant().Place, debut + 2 * ppj);
        EXPECT_EQ(RetardCourant().Duree, 10);
        return false;
    });
    ASSERT_EQ(UniteDispenses().Compter(), 1u);
    UniteDispenses().Parcourir(1, [&] {
        EXPECT_EQ(DispenseCourante().Eleve, EleveNomme("MARTIN", "Lea", kNaissanceMartin));
        EXPECT_EQ(DispenseCourante().Commentaire.Texte(), "certificat");
        return false;
    });
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlImportAbsenceReussi")), std::string::npos);
    EXPECT_EQ(InformationsBaseCompter(), historique + 1);
    EXPECT_EQ(LireOctets(autre), octets);
    EXPECT_TRUE(SansVerrou());
    EXPECT_TRUE(BaseModifiee());

    // again: every record is already here
    questions.clear();
    ASSERT_TRUE(ImporterAbsencesDUneBase(autre));
    EXPECT_TRUE(questions.empty()) << "no absence collected open, no question";
    EXPECT_EQ(UniteAbsences().Compter(), 2u);
    EXPECT_EQ(UniteRetards().Compter(), 1u);
    EXPECT_EQ(UniteDispenses().Compter(), 1u);
}

// No to the question leaves the imported absence open.
TEST_F(ImportAbsencesAutreBase, NonLaisseLAbsenceOuverte) {
    reponse = vcl::mrNo;
    ASSERT_TRUE(ImporterAbsencesDUneBase(autre));
    ASSERT_EQ(questions.size(), 1u);
    const std::vector<std::string> a = AbsencesDeLaBase();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1], "MARTIN:" + Fin(debut + ppj) + "-ouverte:");
}

// Refusals: a base whose lock another holder keeps, a missing or cut file, a base of another hour
// grid: each said, nothing brought, no file changed, no lock left behind by the import.
TEST_F(ImportAbsencesAutreBase, RefusLaissentTout) {
    const std::string octets = LireOctets(autre);
    {
        TVerrouFichier autrePoste;
        ASSERT_EQ(autrePoste.Prendre(CheminVerrou(autre)), ResultatVerrou::Pris);
        EXPECT_FALSE(ImporterAbsencesDUneBase(autre));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle("ImpAbsencesAutreBaseLaBase") + " " + autre + " " + TraduireCle("ImpAbsencesAutreBaseEnUsage"));
    }
    const std::string coupe = D() + "/Coupe.TVL";
    {
        std::ofstream f(coupe, std::ios::binary);
        f << octets.substr(0, octets.size() / 2);
    }
    messages.clear();
    EXPECT_FALSE(ImporterAbsencesDUneBase(coupe));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlConstFichierInvalide"));
    messages.clear();
    EXPECT_FALSE(ImporterAbsencesDUneBase(D() + "/Absente.TVL"));
    EXPECT_FALSE(messages.empty());
    EXPECT_EQ(UniteAbsences().Compter(), 0u);
    EXPECT_EQ(UniteRetards().Compter(), 0u);
    EXPECT_EQ(UniteDispenses().Compter(), 0u);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(LireOctets(autre), octets);
    EXPECT_TRUE(SansVerrou());
}

// A failure after the records came in brings every table back; the base stays open, and the same
// import done for good afterwards brings them.
TEST_F(ImportAbsencesAutreBase, UneErreurEnCoursRameneTout) {
    const uint32_t motifs = UniteMotifsAbsence().Compter();
    {
        essai::GardeCrochet<std::function<void(const std::string&, const std::function<void()>&)>> garde(
            ControlesDonnees.PatienterPendantProcedure);
        bool venues = false;
        ControlesDonnees.PatienterPendantProcedure = [&](const std::string&, const std::function<void()>& procedure) {
            procedure();
            // the other base's own read runs under a wait window too, in its slot
            if (NumeroBaseCourante != 0 || UniteAbsences().Compter() != 2) return;
            venues = true;
            throw std::runtime_error("lecture interrompue");
        };
        EXPECT_FALSE(ImporterAbsencesDUneBase(autre));
        EXPECT_TRUE(venues);
    }
    EXPECT_TRUE(BaseChargee());
    EXPECT_EQ(UniteAbsences().Compter(), 0u);
    EXPECT_EQ(UniteRetards().Compter(), 0u);
    EXPECT_EQ(UniteDispenses().Compter(), 0u);
    EXPECT_EQ(UniteMotifsAbsence().Compter(), motifs) << "the reason made for it goes too";
    EXPECT_EQ(messages.back(), TraduireCle("ImpAbsencesAutreBaseInterrompu"));
    EXPECT_TRUE(SansVerrou());
    messages.clear();
    questions.clear();
    ASSERT_TRUE(ImporterAbsencesDUneBase(autre));
    EXPECT_EQ(UniteAbsences().Compter(), 2u);
}

// The bases differ where the absences' places or pupils would mean something else: another base,
// another public holiday, another first day of the year.
// Each says why, brings nothing, asks nothing and leaves the other base's file and no lock.
struct DifferenceAbsencesAutreBase {
    const char* Nom;
    std::function<void()> Changer;
    const char* Cle;
};

class ImportAbsencesAutreBaseDifferente : public ImportAbsencesAutreBase,
                                          public ::testing::WithParamInterface<DifferenceAbsencesAutreBase> {};

TEST_P(ImportAbsencesAutreBaseDifferente, RienNEstImporte) {
    const std::string octets = LireOctets(autre);
    GetParam().Changer();
    EXPECT_FALSE(ImporterAbsencesDUneBase(autre));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle(GetParam().Cle)), std::string::npos) << messages[0];
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(UniteAbsences().Compter(), 0u);
    EXPECT_EQ(UniteRetards().Compter(), 0u);
    EXPECT_EQ(UniteDispenses().Compter(), 0u);
    EXPECT_EQ(LireOctets(autre), octets);
    EXPECT_TRUE(SansVerrou());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ImportAbsencesAutreBaseDifferente,
    ::testing::Values(
        DifferenceAbsencesAutreBase{"AutreBase", [] { Entete.IdentifiantBase = uint16_t(Entete.IdentifiantBase + 1); },
                                    "TvlImportAbsenceIdentificateurBaseDifferent"},
        DifferenceAbsencesAutreBase{"JourFerie",
                                    [] {
                                        double jour = LireCalendrier().PremierJour + 17;
                                        while (EstJourFerie(jour)) jour += 1;
                                        ASSERT_TRUE(CreerJourFerie(jour, jour));
                                    },
                                    "TvlImportAbsencejourferiedif"},
        DifferenceAbsencesAutreBase{"PremierJour",
                                    [] {
                                        CalendrierBase c = LireCalendrier();
                                        c.PremierJour -= 7;
                                        EcrireCalendrier(c);
                                    },
                                    "TvlImportAbsencePremDateDif"}),
    [](const ::testing::TestParamInfo<DifferenceAbsencesAutreBase>& i) { return std::string(i.param.Nom); });

// A base another station holds: its ".sav" copy is written beside it and imported; the base's own
// file stays byte for byte, its holder keeps its lock.
TEST_F(ImportAbsencesAutreBase, BaseOccupeeLueParSaCopie) {
    const std::string octets = LireOctets(autre);
    TVerrouFichier autrePoste;
    ASSERT_EQ(autrePoste.Prendre(CheminVerrou(autre)), ResultatVerrou::Pris);
    ASSERT_TRUE(ImporterAbsencesDUneBaseOccupee(autre));
    const std::string copie = D() + "/Autre.sav";
    EXPECT_TRUE(fs::exists(copie));
    EXPECT_EQ(UniteAbsences().Compter(), 2u);
    EXPECT_EQ(UniteRetards().Compter(), 1u);
    EXPECT_EQ(UniteDispenses().Compter(), 1u);
    EXPECT_EQ(LireOctets(autre), octets);
    EXPECT_TRUE(autrePoste.Tenu());
    EXPECT_TRUE(fs::exists(CheminVerrou(autre)));
}

} // namespace import_absences_autre_base
} // namespace
} // namespace tvl
