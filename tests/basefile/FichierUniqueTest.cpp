// A whole base written as a single file and read back: records of the built tables and of the
// placeholders, damaged files refused without harm, copies that never lose the previous one, and
// the steps the table units run once the file is read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "UtilisateursEssai.h"
#include "GardesPorts.h"
#include "EnteteAncienne.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichierBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/FluxFichierBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/TvlChainesTexte.h"
#include "tables/ChargementTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "foundation/Codage.h"

using namespace tvl;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> LireTout(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}
void EcrireTout(const std::string& chemin, const std::vector<uint8_t>& o) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
}

class FichierUniqueTest : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        ReinitialiserCrochetsTables();
        LibererTables();
        InitialiserEnteteBase();
        InitialiserChargementBase();
        OuvertureChargement = {};
        InitialiserEcritureBase();
        OuvertureEcriture = {};
        HorlogeBase.Maintenant = [] { return 46000.5; };
        ancien_ = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages_.push_back(t);
            return 1;
        };
        OuvertureChargement.FermerBase = [this] {
            ++fermetures_;
            LibererTables();
        };
        DefinirTables();
    }
    void TearDown() override {
        FluxFichierBase::EchecEcritureApres = -1;
        ProcAfficherMessage = ancien_;
        LibererTables();
        InitialiserEcritureBase();
        InitialiserChargementBase();
        InitialiserEnteteBase();
        ReinitialiserEtatBase();
    }

    std::string Chemin(const std::string& nom) const { return (fs::path(dossier_.path().toStdString()) / nom).string(); }

    // Records in three built tables and in three placeholders whose record size is known.
    static void Remplir() {
        ParametresBaseCourante().NomImprime.Affecter("Lyc\xE9" "e Victor Hugo");
        ParametresBaseCourante().Grille.Valeurs[3] = 2;
        ParametresBaseCourante().LibellesDebut.assign(3, LibellePlace{});
        ParametresBaseCourante().LibellesFin.assign(3, LibellePlace{});
        Entete.Logo = {'B', 'M', 0, 1, 2, 3};
        ASSERT_TRUE(CreerFonction("Documentaliste", true));
        ASSERT_TRUE(CreerFonction("Infirmi\xE8re", true));
        ActeurDossier a{};
        a.Nom.Affecter("Conseiller principal d'\xE9" "ducation");
        ASSERT_TRUE(CreerActeurDossier(a));
        a.Nom.Affecter("Assistant social");
        ASSERT_TRUE(CreerActeurDossier(a));
        ASSERT_NE(CreerTexteChaine(std::string(700, 'x') + " fin du texte"), 0u);
        for (const char* tag : {".ENV", ".DSP", ".TAF"}) {
            TUniteTable& u = *UniteParTag(tag);
            const uint32_t taille = u.Description().TailleDisque;
            std::vector<uint8_t> octets;
            for (uint32_t ident : {7u, 3u}) {
                std::vector<uint8_t> r(taille);
                for (size_t k = 4; k < r.size(); ++k) r[k] = uint8_t(ident * 13 + k);
                EcrireU32(ident, r.data());
                octets.insert(octets.end(), r.begin(), r.end());
            }
            FluxBaseMemoire flux(octets);
            u.Charger(flux, 2);
            u.Compteur() = 7;
        }
    }

    // The base as the single-file writer gives it.
    static std::vector<uint8_t> Image() {
        FluxBaseMemoire f;
        EXPECT_TRUE(EcrireTablesBase(f));
        return f.Octets();
    }

    // Where the records of the table start in the single file of the current base.
    static size_t DebutDeTable(const char* tag) {
        FluxBaseMemoire entete;
        EcrireEnteteBase(entete);
        size_t position = entete.Octets().size();
        for (int p = 1; UniteParPosition(p) != UniteParTag(tag); ++p)
            position += size_t(UniteParPosition(p)->Compter()) * UniteParPosition(p)->Description().TailleDisque;
        return position;
    }

    QTemporaryDir dossier_;
    std::vector<std::string> messages_;
    int fermetures_ = 0;
    TProcAfficherMessage ancien_;
};

int EmplacementPeriodes() {
    for (const EntreeCatalogue& e : CatalogueTables())
        if (std::string(e.Tag) == ".PER") return e.Emplacement;
    return 0;
}

// The units' steps once a single file is read and the checks an opening runs afterwards, seen from
// a base written with pupils, staff and periods and read again through the loader.
class ApresChargement : public FichierUniqueTest {
protected:
    // The base with one pupil (his guardians nobody's report-card recipients, in a group still drawn
    // from a class), one more member of staff and a
    // subject left without reference subject, written as a single file and the tables emptied; the
    // periods' ident counter left behind the highest period.
    std::string Ecrire() {
        CreerEnregistrementsParDefaut();
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter("MARTIN");
        famille.R[0].Prenoms.Affecter("Paul");
        famille.R[0].DestinataireBulletin = famille.R[1].DestinataireBulletin = 0;
        EXPECT_TRUE(UniteResponsables().Creer(&famille, CM_CREER_RESPONSABLES));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("MARTIN");
        e.Prenom.Affecter("Jeanne");
        e.Responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        EXPECT_TRUE(CreerClasse("3A"));
        // 3A written without its period links, as an older base may hold it.
        ClasseEcrite = StockageNumeroRecordCourant(UniteClasses().Table());
        SupprimerRelationsPeriodeClasseDeClasse(ClasseEcrite);
        EXPECT_TRUE(GroupesCreer("Latin"));
        const uint32_t latin = StockageNumeroRecordCourant(UniteGroupes().Table());
        EXPECT_TRUE(GroupeAjouterEleve(eleve, latin, PremiereDateAnneeRelations(), PremiereDateAnneeRelations() + 364));
        EXPECT_TRUE(CreerRelationGroupeClasse(StockageNumeroRecordCourant(UniteClasses().Table()), latin));
        // A member without details, as an older base may hold one.
        EXPECT_TRUE(CreerAgent("DURAND", "Paul"));
        EXPECT_TRUE(SupprimerInfosAgent(AgentCourant().InfosAgent));
        EXPECT_TRUE(CreerMatiere("Latin", "LATIN", 0, 0, false));
        EXPECT_TRUE(EcrireMetaMatiereMatiere(0));
        EXPECT_GT(UnitePeriodes().Compter(), 1u);
        DernierePeriode = CompteursIdents[0][EmplacementPeriodes()];
        CompteursIdents[0][EmplacementPeriodes()] = 1;
        const std::string chemin = Chemin("Ecole.TVL");
        EXPECT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        return chemin;
    }

    uint32_t DernierePeriode = 0, ClasseEcrite = 0;
    // The periods without a link to the class written.
    uint32_t PeriodesSansLien() const {
        uint32_t sans = 0;
        ParcourirNumeros(UnitePeriodes().Table(), [&] {
            if (!RelationsPeriodeClasseTrouver(ClasseEcrite, StockageNumeroRecordCourant(UnitePeriodes().Table()))) ++sans;
            return false;
        });
        return sans;
    }
    static uint32_t StatutDeMartin() {
        EXPECT_TRUE(StockageAllerAuPremier(UniteEleves().Table(), 1));
        return EleveCourant().Statut;
    }
    // MARTIN's status made a label of another kind, as a per-table file may leave it.
    static void StatutFaux() {
        EXPECT_TRUE(CreerEnumeration("Option latin", 1));
        const uint32_t option = StockageNumeroRecordCourant(UniteEnumerations().Table());
        EXPECT_TRUE(StockageAllerAuPremier(UniteEleves().Table(), 1));
        Eleve image = EleveCourant();
        image.Statut = option;
        EXPECT_TRUE(UniteEleves().Modifier(&image, CM_MODIFIER_ELEVE));
    }
    static const Responsables& Famille() {
        EXPECT_TRUE(StockageAllerAuPremier(UniteResponsables().Table(), 1));
        return ResponsablesCourant();
    }
    static bool DurandADesInfos() { return AgentsChercherParNom("DURAND", "Paul") && AgentCourantAInfos(); }
};

// Read with Shift held (a repair asked): the periods get their period-class links, the pupils their
// after-read check, the subject a reference subject and the periods' counter its highest Ident; the
// checks of the opening then give each member of staff a details record.
TEST_F(ApresChargement, LeChargementPasseParLesEtapesDesTables) {
    const std::string chemin = Ecrire();
    essai::GardeCrochet<std::function<bool()>> majuscule(ControlesDonnees.MajusculeEnfoncee);
    ControlesDonnees.MajusculeEnfoncee = [] { return true; };

    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_FALSE(EchecChargement);
    EXPECT_EQ(PeriodesSansLien(), 0u) << "every period gets its link to 3A";
    EXPECT_EQ(Famille().R[0].DestinataireBulletin, 1) << "guardians nobody's recipient are corrected";
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), 0u) << "a group with pupils is drawn from no class";
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("Latin", "LATIN"));
    EXPECT_NE(MatiereCourante().MetaMatiere, 0u);
    EXPECT_EQ(CompteursIdents[0][EmplacementPeriodes()], DernierePeriode);
    EXPECT_FALSE(DurandADesInfos());

    VerifierToutesLesTables();
    EXPECT_TRUE(DurandADesInfos());
}

// A plain read of a current file repairs nothing: no period links, no reference subject given.
TEST_F(ApresChargement, SansReparationRienNEstConverti) {
    const std::string chemin = Ecrire();
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(PeriodesSansLien(), UnitePeriodes().Compter());
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("Latin", "LATIN"));
    EXPECT_EQ(MatiereCourante().MetaMatiere, 0u);
    // The steps of every load still run: the report-card recipients, the group drawn from no class.
    EXPECT_EQ(Famille().R[0].DestinataireBulletin, 1);
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), 0u);
    // The pupils' statuses are checked only when a repair is asked.
    StatutFaux();
    ApresChargementUnites(ContexteChargement{});
    EXPECT_NE(StatutDeMartin(), 0u) << "no check asked";
    ContexteChargement reparation;
    reparation.Reparation = true;
    ApresChargementUnites(reparation);
    EXPECT_EQ(StatutDeMartin(), 0u) << "a label of another kind is no status";
    // A current file keeps its guardians' logins; the pass over a file older than 7.0 builds them.
    ASSERT_TRUE(StockageAllerAuPremier(UniteResponsables().Table(), 1));
    ASSERT_TRUE(ModifierLoginCrypteResponsable("", 1));
    ApresChargementUnites(ContexteChargement{});
    EXPECT_EQ(Famille().R[0].LoginCrypte.Longueur, 0);
    VersionFichierLu = {6, 5, 0, 0};
    ApresChargementUnites(ContexteChargement{});
    VersionFichierLu = VersionFichier{};
    EXPECT_NE(Famille().R[0].LoginCrypte.Longueur, 0);
}

} // namespace

TEST_F(FichierUniqueTest, AllerRetourDUneBaseAvecTablesEtSubstituts) {
    Remplir();
    // the default records every base holds, which a load would otherwise add
    CreerEnregistrementsParDefaut();
    const uint32_t fonctions = FonctionsCompter(), acteurs = ActeursDossierCompter();
    const auto avant = Image();
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    EXPECT_TRUE(messages_.empty());
    const auto fichier = LireTout(chemin);
    EXPECT_EQ(int64_t(fichier.size()), TailleAttendueFichierBase());
    EXPECT_EQ(ParametresBaseCourante().NomBaseEnregistre.Texte(), "Ecole.TVL");

    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_FALSE(EchecChargement);
    EXPECT_EQ(FonctionsCompter(), fonctions);
    EXPECT_EQ(ActeursDossierCompter(), acteurs);
    EXPECT_EQ(UniteParTag(".DSP")->Compter(), 2u);
    EXPECT_EQ(Entete.Logo.size(), 6u);
    EXPECT_EQ(NombresEnregistrements[0][94], int32_t(fonctions));
    EXPECT_EQ(NombresEnregistrements[0][53], 0);
    // Every byte written again as it was read.
    EXPECT_EQ(Image(), fichier);
    EXPECT_EQ(fichier.size(), avant.size());
}

// A letter template left blank (no Ident, no label), twice, beside a filled one, never stops the
// base from loading: each blank takes an Ident of its own, and the base then goes through a save
// and a load byte for byte.
TEST_F(FichierUniqueTest, LesModelesDeLettresBlancsNArretentPasLeChargement) {
    TUniteTable& u = *UniteParTag(".LTY");
    ASSERT_EQ(u.Description().TailleDisque, 312u);
    std::vector<uint8_t> octets(2 * 312, 0);
    std::vector<uint8_t> rempli(312);
    for (size_t k = 4; k < rempli.size(); ++k) rempli[k] = uint8_t(k * 3);
    EcrireU32(5, rempli.data());
    octets.insert(octets.end(), rempli.begin(), rempli.end());
    FluxBaseMemoire flux(octets);
    ASSERT_NO_THROW(u.Charger(flux, 3));
    ASSERT_EQ(u.Compter(), 3u);
    // as the base's load does, the counter above the Idents read
    u.AjusterDernierIdent();
    // the default records every base holds, which a load would otherwise add: the 19 standard templates
    CreerEnregistrementsParDefaut();
    ASSERT_EQ(u.Compter(), 3u + 19);
    const std::string chemin = Chemin("Lettres.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const auto fichier = LireTout(chemin);
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_FALSE(EchecChargement);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(UniteParTag(".LTY")->Compter(), 3u + 19);
    EXPECT_EQ(Image(), fichier);
}

// Absences written with the base and read back: every field survives, the pupil and the teacher
// found again from their idents, the open one still open. The file cut within the absences is
// refused with its message and the base closed.
TEST_F(FichierUniqueTest, AbsencesAllerRetour) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    e.Nom.Affecter("MARTIN");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 4000000000u, kPlaceOuverte, professeur));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(AbsenceModifierPublipostage(0, true, 46001.5));
    ASSERT_TRUE(AbsenceModifierSelectionSMS(true));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, 40, 43, 0));
    // On a closed absence: the load counts an open one's half-days again.
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    CreerEnregistrementsParDefaut();
    auto absences = [] {
        std::string t;
        UniteAbsences().Parcourir(1, [&] {
            const Absence& a = AbsenceCourante();
            std::string nom, professeur;
            {
                TPositionSauvee p(UniteEleves().Table());
                if (StockageAllerAuRecord(UniteEleves().Table(), a.Eleve)) nom = EleveCourant().Nom.Texte();
            }
            {
                TPositionSauvee p(UniteProfesseurs().Table());
                if (StockageAllerAuRecord(UniteProfesseurs().Table(), a.Professeur)) professeur = ProfesseurCourant().Nom.Texte();
            }
            t += std::to_string(a.Ident) + ":" + nom + ":" + std::to_string(a.PlaceDebut) + "-" + std::to_string(a.PlaceFin) + ":" +
                 std::to_string(a.DJBulletin) + ":" + std::to_string(int(a.Regle)) + std::to_string(int(a.Recevable)) +
                 std::to_string(int(a.HorsEtablissement)) + std::to_string(int(a.Selection)) + std::to_string(int(a.SelectionSMS)) +
                 ":" + std::to_string(a.DateEcheance) + ":" + professeur + " ";
            return false;
        });
        return t;
    };
    const std::string avant = absences();
    EXPECT_EQ(avant, "1:MARTIN:4000000000-4294967295:0:10111:46001.500000:DUPONT 2:MARTIN:40-43:150:00100:0.000000: ");
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const auto fichier = LireTout(chemin);
    LibererTables();
    InitialiserEnteteBase();
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(absences(), avant);
    EXPECT_EQ(UniteAbsences().Compteur(), 2u);

    const std::string abime = Chemin("Abime.TVL");
    const size_t coupe = DebutDeTable(".ABE") + 72 + 30;
    ASSERT_LT(coupe, fichier.size());
    EcrireTout(abime, std::vector<uint8_t>(fichier.begin(), fichier.begin() + std::ptrdiff_t(coupe)));
    messages_.clear();
    EXPECT_FALSE(LireFichierBase(abime));
    EXPECT_TRUE(EchecChargement);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("TvlFichierChargementImpossible"));
}

// The ".cfg" and ".imp" that an older installation kept beside the program for a base: read when
// that base is loaded (its column choices, its copy timer, its printer set-ups, its sort columns);
// a base without them gets the defaults; a base read beside the open one leaves them alone.
TEST_F(FichierUniqueTest, FichiersAnnexesLusAuChargement) {
    Remplir();
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const QString programme = dossier_.path() + "/programme";
    ASSERT_TRUE(QDir().mkpath(programme));
    std::vector<std::string> journal;
    const QByteArray avant = qgetenv("TAVELIN_DATA_DIR");
    const bool avaitDossier = qEnvironmentVariableIsSet("TAVELIN_DATA_DIR");
    qputenv("TAVELIN_DATA_DIR", programme.toUtf8());
    struct Retour {
        QByteArray valeur;
        bool present;
        ~Retour() {
            if (present) qputenv("TAVELIN_DATA_DIR", valeur);
            else qunsetenv("TAVELIN_DATA_DIR");
            InitialiserConfiguration();
        }
    } retour{avant, avaitDossier};
    auto mot = [](std::vector<uint8_t>& o, size_t at, uint16_t v) {
        o[at] = uint8_t(v);
        o[at + 1] = uint8_t(v >> 8);
    };
    // version 9.0.1.6, one column row, copies off every 30 minutes (index 5), six sort columns
    std::vector<uint8_t> cfg(66, 0);
    for (size_t i = 0; i < 4; ++i) mot(cfg, 2 + 2 * i, std::array<uint16_t, 4>{9, 0, 1, 6}[i]);
    mot(cfg, 2 + 8, 1);
    cfg.insert(cfg.end(), 108, 0x31);
    cfg.insert(cfg.end(), {0, 0, 5, 0});
    for (const char* nom : {"Nom", "Code", "Classe", "Nom", "Pr\xE9nom", "Classe"}) {
        std::vector<uint8_t> s(31, 0);
        s[0] = uint8_t(std::strlen(nom));
        std::memcpy(&s[1], nom, s[0]);
        cfg.insert(cfg.end(), s.begin(), s.end());
    }
    cfg.insert(cfg.end(), {0xF0, 0xF0, 0xF0, 0, 1, 0, 0, 0, 1});
    // one column row and one printer set-up of 50 bytes
    std::vector<uint8_t> imp(66, 0);
    for (size_t i = 0; i < 4; ++i) mot(imp, 2 + 2 * i, std::array<uint16_t, 4>{9, 0, 1, 6}[i]);
    mot(imp, 2 + 8, 1);
    mot(imp, 2 + 10, 1);
    imp.insert(imp.end(), 108, 0x32);
    std::vector<uint8_t> imprimante(50, 0);
    mot(imprimante, 36, 40);
    mot(imprimante, 38, 10);
    imp.insert(imp.end(), imprimante.begin(), imprimante.end());

    DialoguesDonnees.AppliquerColonneStockee = [&](const uint8_t* r, bool) { journal.push_back(std::string("colonne ") + char(r[0])); };
    CoquilleDonnees.AppliquerSauvegardeAutomatique = [&](bool active, int index) {
        journal.push_back("copies " + std::to_string(active) + " " + std::to_string(index));
    };
    EditionsDonnees.GarderReglageImprimante = [&](const uint8_t*, size_t taille) { journal.push_back("imprimante " + std::to_string(taille)); };
    struct Cas {
        bool fichiers;
        bool autreBase;
        std::vector<std::string> attendu;
    };
    for (const Cas& c : {Cas{true, false, {"colonne 2", "imprimante 50", "copies 1 2", "colonne 1", "copies 0 5"}},
                         Cas{false, false, {"copies 1 2"}}, Cas{true, true, {}}}) {
        SCOPED_TRACE(std::to_string(c.fichiers) + std::to_string(c.autreBase));
        QFile::remove(programme + "/Ecole.cfg");
        QFile::remove(programme + "/Ecole.imp");
        if (c.fichiers) {
            EcrireTout((programme + "/Ecole.cfg").toStdString(), cfg);
            EcrireTout((programme + "/Ecole.imp").toStdString(), imp);
        }
        LibererTables();
        InitialiserEnteteBase();
        InitialiserConfiguration();
        journal.clear();
        LectureAutreBase = c.autreBase;
        const bool lu = LireFichierBase(chemin);
        LectureAutreBase = false;
        ASSERT_TRUE(lu);
        EXPECT_EQ(journal, c.attendu);
        if (c.fichiers && !c.autreBase) {
            EXPECT_EQ(Configuration.ColonnesTri[4], "Pr\xE9nom");
            EXPECT_EQ(Configuration.IndexIntervalle, 5);
        }
    }
    // the files stay where they were: read, never written
    EXPECT_EQ(LireTout((programme + "/Ecole.cfg").toStdString()), cfg);
}

// A file cut anywhere, or whose counts announce more records than it holds, is refused with a
// message and no crash.
TEST_F(FichierUniqueTest, FichiersAbimesRefuses) {
    Remplir();
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const auto bon = LireTout(chemin);
    const std::string abime = Chemin("Abime.TVL");
    for (size_t longueur : {size_t(1), size_t(100), size_t(4000), bon.size() - 1, bon.size() - 53}) {
        EcrireTout(abime, std::vector<uint8_t>(bon.begin(), bon.begin() + std::ptrdiff_t(longueur)));
        messages_.clear();
        EXPECT_FALSE(LireFichierBase(abime)) << longueur;
        EXPECT_TRUE(EchecChargement);
        EXPECT_EQ(messages_.size(), 1u) << longueur;
    }
    // A huge count in the slot of the staff functions.
    const size_t Y = 1588 + 48 * 2;
    for (int32_t compte : {0x7FFFFFFF, -3, 3}) {
        auto o = bon;
        for (int k = 0; k < 4; ++k) o[Y + 896 + 4 * 94 + size_t(k)] = uint8_t(uint32_t(compte) >> (8 * k));
        EcrireTout(abime, o);
        messages_.clear();
        EXPECT_FALSE(LireFichierBase(abime)) << compte;
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], TraduireCle("TvlFichierChargementImpossible"));
    }
    // Every count at its largest, the tables whose layout is not known included: the sizes do not
    // overflow, the load is refused and the folder stays as it was.
    {
        auto o = bon;
        for (size_t e = 0; e < size_t(kNombreEmplacementsTables); ++e)
            for (int k = 0; k < 4; ++k) o[Y + 896 + 4 * e + size_t(k)] = k == 3 ? 0x7F : 0xFF;
        EcrireTout(abime, o);
        const auto dossier = [&] {
            std::map<std::string, std::vector<uint8_t>> d;
            for (const auto& f : fs::directory_iterator(dossier_.path().toStdString()))
                d[f.path().filename().string()] = LireTout(f.path().string());
            return d;
        };
        const auto avant = dossier();
        messages_.clear();
        EXPECT_FALSE(LireFichierBase(abime));
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], TraduireCle("TvlFichierChargementImpossible"));
        EXPECT_EQ(dossier(), avant);
    }
    messages_.clear();
    EXPECT_FALSE(LireFichierBase(Chemin("Absente.TVL")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("TvlFichierBaseNExistePas"));
}

// A single file read while no base of per-table files is connected: the default records that the
// load creates stay in memory, nothing is journalled into per-table files that nobody connected,
// and nothing puts the program in consultation or waits for anybody.
TEST_F(FichierUniqueTest, LesDefautsDuChargementNeSontPasJournalises) {
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    LibererTables();
    InitialiserEnteteBase();
    InstallerCrochetsFichiers();
    ReseauInactif = false;
    ModeFichiersParTable = true;
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_GT(FonctionsCompter(), 0u);
    EXPECT_FALSE(ConsultationForcee);
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    for (const auto& f : fs::directory_iterator(dossier_.path().toStdString()))
        for (const EntreeCatalogue& e : CatalogueTables())
            EXPECT_NE(f.path().extension().string(), e.Tag) << f.path();
    SupprimerVerrouBase({});
    AbandonnerBase();
}

// A record the store refuses (two records with one Ident) stops the load and closes the base. A
// built table's: a placeholder keeps what it reads.
TEST_F(FichierUniqueTest, EnregistrementRefuseFermeLaBase) {
    Remplir();
    auto o = Image();
    // The two .TAF records: the second takes the first one's Ident.
    const size_t position = DebutDeTable(".TAF");
    const auto debut = o.begin() + std::ptrdiff_t(position);
    std::copy(debut, debut + 4, debut + std::ptrdiff_t(UniteParTag(".TAF")->Description().TailleDisque));
    const std::string chemin = Chemin("Double.TVL");
    EcrireTout(chemin, o);
    EXPECT_FALSE(LireFichierBase(chemin));
    EXPECT_EQ(fermetures_, 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("TvlFichierChargementImpossible"));
}

TEST_F(FichierUniqueTest, BaseDEnseignantRefuseeCommeBase) {
    Entete.ProfesseurConnecte = 5;
    const std::string chemin = Chemin("Prof.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    EXPECT_FALSE(LireFichierBase(chemin));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("TvlFichierChargementImpossible") + "\r\n" + TraduireCle("TvlFichierLeFichier") +
                                " 'Prof.TVL' " + TraduireCle("TvlFichierEstIssuDeVersionEnseignant"));
    EXPECT_EQ(Entete.ProfesseurConnecte, 0);
}

// A teacher's base names its teacher in the header: once read, the connected teacher is that
// teacher's record (not its Ident); a header naming a teacher the file does not hold connects nobody.
TEST_F(FichierUniqueTest, LEnTeteDUneBaseDEnseignantNommeLeProfesseurConnecte) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        LibererTables();
        InitialiserEnteteBase();
        DefinirTables();
        CreerEnregistrementsParDefaut();
        ASSERT_TRUE(CreerProfesseur("Henry", "A"));
        SupprimerProfesseur();
        ASSERT_TRUE(CreerProfesseur("Ibert", "B"));
        const uint32_t ident = ProfesseurCourant().Ident;
        ASSERT_GT(ident, 2u);
        const uint16_t enTete = uint16_t(present ? ident : ident + 50);
        Entete.ProfesseurConnecte = enTete;
        const std::string chemin = Chemin("Enseignant.TVL");
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        DefinirTables();
        FluxFichierBase flux;
        ASSERT_TRUE(flux.Ouvrir(chemin, FluxFichierBase::Mode::Lecture));
        ASSERT_TRUE(LireEnteteBase(flux, false));
        EXPECT_EQ(IdentProfesseurConnecte, enTete);
        EXPECT_TRUE(FichierProfesseurEnCours);
        ASSERT_TRUE(ChargerTablesBase(flux));
        flux.Fermer();
        if (present) {
            ASSERT_TRUE(ProfesseursTrouverParIdent(ident));
            EXPECT_EQ(ProfesseurConnecte, StockageNumeroRecordCourant(UniteProfesseurs().Table()));
            EXPECT_EQ(ProfesseurConnecte, 2u) << "the record number, not the Ident";
        } else {
            EXPECT_EQ(ProfesseurConnecte, 0u);
        }
        Entete.ProfesseurConnecte = 0;
        IdentProfesseurConnecte = 0;
        FichierProfesseurEnCours = false;
        ReinitialiserProfesseurConnecte();
    }
}

// A teacher's marks file holds its pupils in the 472-byte compact layout: the file has the size of
// that layout, the record lies at its offsets (second first name cut to 13 characters, guardians
// and GEP number left out), and read back into the base the file's roll call reaches the pupil
// from offset 444 of the record, even when the byte was set in the file by hand.
TEST_F(FichierUniqueTest, LesElevesDUnFichierDeProfesseurSontCompacts) {
    CreerEnregistrementsParDefaut();
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("DUPONT");
    ASSERT_TRUE(UniteResponsables().Creer(&famille, CM_CREER_RESPONSABLES));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DUPONT");
    e.Prenom.Affecter("Jean");
    e.Prenom2.Affecter("Pierre-Alexandre");
    e.NumeroNational.Affecter("1234567890ABC");
    e.DateNaissance = 40000;
    e.NumeroGEP = 77;
    e.Appel = 1;
    e.Responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    const uint32_t ident = EleveCourant().Ident;

    const std::string chemin = Chemin("Martin Anne - Ecole - 1.dvr");
    LectureFichierProfesseur = true;
    EXPECT_EQ(ElevesTailleDisque(10), 4720u);
    const int64_t attendu = TailleAttendueFichierBase();
    const bool ecrit = EnregistrerFichierBase(chemin, false);
    LectureFichierProfesseur = false;
    ASSERT_TRUE(ecrit);
    EXPECT_EQ(ElevesTailleDisque(10), 6240u) << "the school base keeps the whole layout";
    std::vector<uint8_t> o = LireTout(chemin);
    ASSERT_EQ(int64_t(o.size()), attendu);
    const std::string nom = "\x06" "DUPONT";
    size_t debut = 0;
    for (size_t i = 4; i + 472 <= o.size(); ++i) {
        if (std::memcmp(o.data() + i, nom.data(), nom.size()) == 0 && LireU32(o.data() + i - 4) == ident) {
            debut = i - 4;
            break;
        }
    }
    ASSERT_NE(debut, 0u) << "the pupil's record";
    const uint8_t* r = o.data() + debut;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 30), 5), "\x04" "Jean");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 56), 14), "\x0D" "Pierre-Alexan");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 84), 14), "\x0D" "1234567890ABC");
    double naissance;
    std::memcpy(&naissance, r + 104, 8);
    EXPECT_EQ(naissance, 40000);
    EXPECT_EQ(r[444], 1) << "roll call";
    for (size_t k = 465; k < 472; ++k) EXPECT_EQ(r[k], 0) << k;

    // the secretary may change the roll call that the teacher's file brings
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.ConnecterSansFenetre(essai::kSecretaire));
    const auto relire = [&] {
        messages_.clear();
        LectureFichierProfesseur = true;
        const bool lu = LireFichierBase(chemin);
        LectureFichierProfesseur = false;
        EXPECT_TRUE(lu);
        EXPECT_FALSE(EchecChargement);
        EXPECT_TRUE(messages_.empty()) << messages_.front();
        EXPECT_EQ(UniteEleves().Compter(), 1u) << "matched, not added";
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        return EleveCourant().Appel;
    };
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Appel, uint32_t{0}));
    EXPECT_EQ(relire(), 1) << "the file's roll call";
    EXPECT_EQ(EleveCourant().Prenom2.Texte(), "Pierre-Alexandre") << "the base keeps its own record";
    EXPECT_EQ(EleveCourant().NumeroGEP, 77);
    // the same file with the roll call cleared by hand at its compact offset
    o[debut + 444] = 0;
    EcrireTout(chemin, o);
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Appel, uint32_t{1}));
    EXPECT_EQ(relire(), 0);
    Entete.ProfesseurConnecte = 0;
    IdentProfesseurConnecte = 0;
    FichierProfesseurEnCours = false;
    ReinitialiserProfesseurConnecte();
}

// Every opened base gives the default teacher the supervisor's password.
TEST_F(FichierUniqueTest, LeProfesseurParDefautPrendLeMotDePasseDuSuperviseur) {
    CreerEnregistrementsParDefaut();
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    LibererTables();
    InitialiserEnteteBase();
    // The users base's supervisor, with a password of his own.
    ASSERT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    ASSERT_TRUE(ChercherUtilisateurParCode(kCodeSuperviseur));
    ASSERT_TRUE(ChangerMotDePasseUtilisateur(TMotDePasse::Codage.Coder("SUPER1", "").substr(0, 16), true));
    const bool lu = LireFichierBase(chemin);
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ASSERT_TRUE(lu);
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 1));
    EXPECT_EQ(TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte()), "SUPER1");
}

// The teachers' checks of an opened base: an archived teacher loses its personal data, a current
// one whose personal data are gone gets new ones; a personal-data record no teacher names goes only
// when a repair is asked.
TEST_F(FichierUniqueTest, LesProfesseursSontVerifiesALOuverture) {
    essai::GardeCrochet<std::function<bool()>> majuscule(ControlesDonnees.MajusculeEnfoncee);
    for (bool reparation : {false, true}) {
        SCOPED_TRACE(reparation);
        LibererTables();
        InitialiserEnteteBase();
        DefinirTables();
        CreerEnregistrementsParDefaut();
        ASSERT_TRUE(CreerProfesseur("Archive", "A"));
        ASSERT_TRUE(ArchiverProfesseur());
        ASSERT_NE(ProfesseurCourant().InfosProfesseur, 0u) << "kept until the next load";
        ASSERT_TRUE(CreerInfosProfesseurPourProfesseur("", TLogin::Coder("ORPHELIN", ""), TCustomCodage::Coder("ABCDEF", ""), false));
        ASSERT_TRUE(CreerProfesseur("Sansfiche", "B"));
        ASSERT_TRUE(SupprimerInfosProfesseurParHandle(ProfesseurCourant().InfosProfesseur));
        const std::string chemin = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        ControlesDonnees.MajusculeEnfoncee = [reparation] { return reparation; };
        ASSERT_TRUE(LireFichierBase(chemin));
        VerifierToutesLesTables();
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Archive", "A"));
        EXPECT_EQ(ProfesseurCourant().InfosProfesseur, 0u);
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Sansfiche", "B"));
        ASSERT_TRUE(ProfesseurAllerAuxInfos());
        EXPECT_EQ(LireLoginInfosProfesseur(), "SANSFICHE");
        std::vector<std::string> logins;
        ParcourirNumeros(UniteInfosProfesseurs().Table(), [&] {
            logins.push_back(LireLoginInfosProfesseur());
            return false;
        });
        EXPECT_EQ(std::count(logins.begin(), logins.end(), "ORPHELIN"), reparation ? 0 : 1);
        EXPECT_EQ(logins.size(), reparation ? 2u : 3u) << "the default teacher's, Sansfiche's and the orphan";
    }
}

// The lock of another program keeps the base closed.
TEST_F(FichierUniqueTest, BaseVerrouilleeAilleurs) {
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    OuvertureChargement.VerrouillerBase = [](const std::string&) { return false; };
    EXPECT_FALSE(LireFichierBase(chemin));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "La base " + chemin + " est en cours d'utilisation : impossible de l'ouvrir !");
}

// The replaced copy is kept as .TVL.bak (.bak with the 8-character option); the new one passes
// through EcolSAV.$$$, or SAV1.$$$ ... SAV9.$$$ when taken.
TEST_F(FichierUniqueTest, CopieDeSecoursEtNomsTemporaires) {
    const std::string chemin = Chemin("Ecole.TVL");
    EXPECT_EQ(fs::path(NomFichierTemporaireEcriture(chemin)).filename(), "EcolSAV.$$$");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const auto premier = LireTout(chemin);
    Remplir();
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    EXPECT_EQ(LireTout(Chemin("Ecole.TVL.bak")), premier);
    EXPECT_NE(LireTout(chemin), premier);
    Entete.Reglages[10] = 1;
    EXPECT_EQ(fs::path(NomFichierSecours(chemin)).filename(), "Ecole.bak");
    for (const char* n : {"EcolSAV.$$$", "SAV1.$$$"}) EcrireTout(Chemin(n), {1});
    EXPECT_EQ(fs::path(NomFichierTemporaireEcriture(chemin)).filename(), "SAV2.$$$");
    for (int i = 2; i <= 9; ++i) EcrireTout(Chemin("SAV" + std::to_string(i) + ".$$$"), {1});
    EXPECT_EQ(fs::path(NomFichierTemporaireEcriture(chemin)).filename(), "SAV9.$$$");
    // The taken temporary names are left alone by a write.
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    EXPECT_EQ(LireTout(Chemin("SAV1.$$$")), std::vector<uint8_t>{1});
}

// A copy under a chosen name over an existing file asks first: No keeps the file as it was, Yes
// writes the copy.
TEST_F(FichierUniqueTest, CopieSousUnNomChoisiDemandeAvantDEcraser) {
    const std::string copie = Chemin("Copie.TVL");
    EcrireTout(copie, {7, 7, 7});
    DefinirNomCopieBase(copie);
    const auto question = ControlesDonnees.DemanderConfirmation;
    std::vector<std::string> questions;
    for (const bool oui : {false, true}) {
        ControlesDonnees.DemanderConfirmation = [&](const std::string& t) {
            questions.push_back(t);
            return oui;
        };
        EXPECT_EQ(EcrireBaseSousNomChoisi(), oui);
        EXPECT_EQ(questions.size(), oui ? 2u : 1u);
        EXPECT_NE(questions.back().find(TraduireCle("TvlFichierBaseExisteDeja")), std::string::npos);
        if (oui)
            EXPECT_EQ(int64_t(LireTout(copie).size()), TailleAttendueFichierBase());
        else
            EXPECT_EQ(LireTout(copie), (std::vector<uint8_t>{7, 7, 7}));
    }
    ControlesDonnees.DemanderConfirmation = question;
}

// A write that fails at any point (a full disk) leaves the previous copy whole, tries five times,
// says so and leaves no temporary file.
TEST_F(FichierUniqueTest, EchecDEcritureGardeLaCopiePrecedente) {
    Remplir();
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    const auto avant = LireTout(chemin);
    ASSERT_TRUE(CreerFonction("Surveillant", true));
    for (int64_t apres : {int64_t(0), int64_t(10), int64_t(4000), int64_t(avant.size()) - 1}) {
        FluxFichierBase::EchecEcritureApres = apres;
        messages_.clear();
        EXPECT_FALSE(EnregistrerFichierBase(chemin, false)) << apres;
        EXPECT_EQ(LireTout(chemin), avant) << apres;
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], TraduireCle("TvlFichierSauvegardeLecteurImpossible") + " 5 " + TraduireCle("TvlFichierTentatives"));
        EXPECT_FALSE(fs::exists(Chemin("EcolSAV.$$$")));
    }
    FluxFichierBase::EchecEcritureApres = -1;
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    EXPECT_GT(LireTout(chemin).size(), avant.size());
}

// The .sav copy replaces the previous one only when complete; the timer's copy is .TVL.tmp and
// keeps no backup.
TEST_F(FichierUniqueTest, CopiesSavEtTemporaire) {
    const std::string base = Chemin("Ecole.TVL");
    OuvertureEcriture.CheminBaseCourante = [&] { return base; };
    ASSERT_TRUE(EnregistrerCopieSav("Sauvegarde", false));
    const auto sav = LireTout(Chemin("Ecole.sav"));
    EXPECT_EQ(int64_t(sav.size()), TailleAttendueFichierBase());
    Remplir();
    FluxFichierBase::EchecEcritureApres = 100;
    EXPECT_FALSE(EnregistrerCopieSav("Sauvegarde", false));
    EXPECT_EQ(LireTout(Chemin("Ecole.sav")), sav);
    FluxFichierBase::EchecEcritureApres = -1;

    EXPECT_EQ(fs::path(NomFichierTemporaireBase()).filename(), "Ecole.TVL.tmp");
    bool modifiee = false;
    OuvertureEcriture.BaseAEnregistrer = [&] { return modifiee; };
    SauvegarderBaseTemporaire();
    EXPECT_FALSE(fs::exists(Chemin("Ecole.TVL.tmp")));
    modifiee = true;
    FichierSauvegarde.SetModifie(true);
    SauvegarderBaseTemporaire();
    SauvegarderBaseTemporaire();
    EXPECT_TRUE(fs::exists(Chemin("Ecole.TVL.tmp")));
    EXPECT_FALSE(fs::exists(Chemin("Ecole.TVL.bak")));
    // the copy holds the last change: the next ticks write nothing until another change
    EXPECT_FALSE(FichierSauvegarde.Modifie());
    fs::remove(Chemin("Ecole.TVL.tmp"));
    SauvegarderBaseTemporaire();
    EXPECT_FALSE(fs::exists(Chemin("Ecole.TVL.tmp")));
    FichierSauvegarde.SetModifie(true);
    SauvegarderBaseTemporaire();
    EXPECT_TRUE(fs::exists(Chemin("Ecole.TVL.tmp")));
}

// Reading the tables in the order of older files: the periods, the letters sent, the retired
// absence reasons and the sanction durations.
TEST_F(FichierUniqueTest, OrdreDesTablesSelonLaVersion) {
    auto rang = [](const std::vector<EtapeLecture>& o, int emplacement) {
        for (size_t i = 0; i < o.size(); ++i)
            if (o[i].Emplacement == emplacement) return int(i);
        return -1;
    };
    VersionFichierLu = {9, 0, 1, 6};
    auto o = OrdreLectureTables();
    EXPECT_EQ(o.size(), 149u);
    EXPECT_EQ(rang(o, 32), rang(o, 31) + 1);             // periods after the supervisors
    EXPECT_EQ(rang(o, 57), rang(o, 97) + 1);             // letters sent after staff / discipline
    EXPECT_EQ(rang(o, 53), rang(o, 59) + 1);             // retired reasons after the SMS sent
    EXPECT_EQ(rang(o, 55), rang(o, 53) + 1);
    EXPECT_EQ(rang(o, 123), -1);
    VersionFichierLu = {7, 0, 0, 0};
    o = OrdreLectureTables();
    EXPECT_EQ(o.size(), 150u);
    EXPECT_EQ(rang(o, 32), rang(o, 38) + 1);             // periods after the class memberships
    EXPECT_EQ(rang(o, 57), rang(o, 56) + 1);             // letters sent after the letter templates
    EXPECT_EQ(rang(o, 123), rang(o, 122) + 1);           // sanction durations after the communication kinds
    VersionFichierLu = {8, 0, 1, 0};
    o = OrdreLectureTables();
    EXPECT_EQ(rang(o, 32), rang(o, 31) + 1);
    EXPECT_EQ(rang(o, 57), rang(o, 56) + 1);
    // The canteen's meal-dish links: last, from 9.0.1.7 on only.
    for (VersionFichier v : {VersionFichier{9, 0, 1, 6}, VersionFichier{8, 0, 1, 0}}) {
        VersionFichierLu = v;
        EXPECT_EQ(rang(OrdreLectureTables(), 132), -1) << v.Construction;
    }
    VersionFichierLu = {9, 0, 1, 7};
    o = OrdreLectureTables();
    EXPECT_EQ(o.size(), 150u);
    EXPECT_EQ(rang(o, 132), rang(o, 150) + 1);
    VersionFichierLu = {9, 0, 1, 6};
}

// A file before 9.0.0.0 holds the sanction durations after the communications: read there, they
// give the old sanctions their duration and kind; cut short, the load fails.
TEST_F(FichierUniqueTest, DureesDesSanctionsDUnAncienFichier) {
    VersionFichierLu = {8, 0, 1, 0};
    BlocCompteurs comptes{};
    comptes[kEmplacementDureesSanctions] = 1;
    comptes[127] = 1;
    std::vector<uint8_t> o(16 + 320, 0);
    EcrireU32(5, o.data());
    EcrireU32(2, o.data() + 4);
    o[8] = 1;
    EcrireU32(9, o.data() + 16 + 4);
    EcrireU32(5, o.data() + 16 + 48);
    FluxBaseMemoire flux(o);
    LireTablesBase(flux, comptes);
    EXPECT_EQ(flux.Position(), o.size());
    ASSERT_TRUE(SanctionsTrouverParIdent(9));
    EXPECT_EQ(SanctionCourante().Duree, 2.0f);
    EXPECT_EQ(SanctionCourante().GenreDuree, 1);
    SanctionsLibererTable();
    SanctionsDefinirTable();
    FluxBaseMemoire court(std::vector<uint8_t>(o.begin(), o.begin() + 10));
    EXPECT_THROW(LireTablesBase(court, comptes), EChargementBase);
    EXPECT_EQ(SanctionsNombre(), 0u);
    VersionFichierLu = {9, 0, 1, 6};
}

// Records of the retired table of absence reasons (20 bytes: Ident, then a 15-character label)
// stand between the SMS sent and the absence sequences; each becomes an absence reason of its
// ident.
TEST_F(FichierUniqueTest, AnciensMotifsDAbsence) {
    Remplir();
    auto o = Image();
    const size_t position = DebutDeTable(".SAB");
    uint8_t motif[20] = {};
    EcrireU32(12, motif);
    motif[4] = 7;
    std::memcpy(motif + 5, "Maladie", 7);
    o.insert(o.begin() + std::ptrdiff_t(position), motif, motif + 20);
    const size_t Y = 1588 + 48 * 2;
    o[Y + 896 + 4 * 53] = 1;
    const std::string chemin = Chemin("Ancien.TVL");
    EcrireTout(chemin, o);
    ASSERT_TRUE(LireFichierBase(chemin));
    ASSERT_TRUE(MotifsAbsenceTrouverParIdent(12));
    EXPECT_EQ(MotifAbsenceCourant().Libelle.Texte(), "Maladie");
    EXPECT_EQ(MotifAbsenceCourant().Code.Texte(), "Ma");
    // the two functions read, with the defaults the load gives a base that lacks them
    EXPECT_GE(FonctionsCompter(), 2u);
}

// Whole single files of older versions, built by hand: one holiday in the layout of its version,
// its count at the holidays' word of that version's count block. Each loads, the holiday read
// from the right place.
TEST_F(FichierUniqueTest, FichiersUniquesDesVersionsAnterieures) {
    struct Cas {
        VersionFichier version;
        size_t mots;      // counters per block
        size_t motFeries; // the holidays' word
        size_t taille;    // bytes of a holiday
    };
    // slot 52 is word 39 of the 1.0.7.0 to 3.0.0.0 layout (its first tables, the civilities and the
    // absence sequences), word 50 once the low slots are all there, word 52 from 8.0.0.0
    const Cas cas[] = {{{5, 0, 2, 0}, 94, 50, 24}, {{7, 0, 0, 9}, 134, 50, 112}, {{8, 0, 1, 0}, 148, 52, 112}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(TexteVersion(c.version));
        essai_entete::Ancienne a;
        a.Version = c.version;
        a.Comptes.assign(c.mots, 0);
        a.Comptes[c.motFeries] = 1;
        a.Compteurs.assign(c.mots, 0);
        a.CompteursFichier.assign(c.mots, 0);
        std::vector<uint8_t> o = essai_entete::Construire(a);
        std::vector<uint8_t> r(c.taille, 0);
        EcrireU32(9, r.data());
        EcrireDouble(45950, r.data() + 8);
        EcrireDouble(45956, r.data() + 16);
        o.insert(o.end(), r.begin(), r.end());
        const std::string chemin = Chemin("Ancienne" + std::to_string(c.version.Majeure) + ".TVL");
        EcrireTout(chemin, o);
        LibererTables();
        DefinirTables();
        ASSERT_TRUE(LireFichierBase(chemin)) << (messages_.empty() ? std::string() : messages_.back());
        ASSERT_EQ(UniteJoursFeries().Compter(), 1u);
        ASSERT_TRUE(StockageAllerAuPremier(UniteJoursFeries().Table(), 0));
        EXPECT_EQ(JourFerieCourant().Ident, 9u);
        EXPECT_EQ(JourFerieCourant().DateDebut, 45950);
        EXPECT_EQ(JourFerieCourant().DateFin, 45956);
        EXPECT_EQ(NombresEnregistrements[0][52], 1);
        OuvertureChargement.LibererVerrouBase();
    }
}

TEST_F(FichierUniqueTest, BaseDeLaLigneDeCommande) {
    const std::string dossier = dossier_.path().toStdString();
    EcrireTout(Chemin("Ecole.TVL"), {1});
    fs::current_path(dossier);
    struct Cas {
        std::vector<std::string> parametres;
        std::string ouverte; // relative to the folder, empty for none
    } cas[] = {
        {{"Ma", "Base.TVL"}, "Ma Base.TVL"},
        {{"/x", "Ma", "Base.TVL"}, "Ma Base.TVL"},
        {{"Ecole.TVL", "/consultation"}, "Ecole.TVL"},
        {{"Ecole.TVL", "Autre"}, "Ecole.TVL"},
        {{"", "/x"}, ""},
        {{}, ""},
        {{Chemin("Ecole.TVL")}, "Ecole.TVL"},
    };
    for (const Cas& c : cas) {
        std::string ouverte;
        OuvertureChargement.OuvrirBase = [&](const std::string& chemin) { ouverte = chemin; };
        OuvrirBaseLigneDeCommande(true, c.parametres);
        EXPECT_EQ(ouverte, c.ouverte.empty() ? "" : Chemin(c.ouverte)) << (c.parametres.empty() ? "" : c.parametres[0]);
    }
    std::string ouverte;
    OuvertureChargement.OuvrirBase = [&](const std::string& chemin) { ouverte = chemin; };
    OuvrirBaseLigneDeCommande(false, {"Ecole.TVL"});
    EXPECT_EQ(ouverte, "");
    fs::current_path("/");
}

// The wait text: reading for a file of the current version, conversion when Shift is held.
TEST_F(FichierUniqueTest, TexteDAttenteDuChargement) {
    const std::string chemin = Chemin("Ecole.TVL");
    ASSERT_TRUE(EnregistrerFichierBase(chemin, false));
    std::string texte;
    const auto ancien = ControlesDonnees.PatienterPendantProcedure;
    ControlesDonnees.PatienterPendantProcedure = [&](const std::string& t, const std::function<void()>& p) {
        texte = t;
        p();
    };
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(texte, TraduireCle("TvlFichierLectureBase") + " Ecole.TVL");
    EXPECT_FALSE(DrapeauConversion);
    essai::GardeCrochet<std::function<bool()>> majuscule(ControlesDonnees.MajusculeEnfoncee);
    ControlesDonnees.MajusculeEnfoncee = [] { return true; };
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(texte, TraduireCle("TvlFichierConversionBase") + " Ecole.TVL " + TraduireCle("TvlFichierde") + " 9.0.1 " +
                         TraduireCle("TvlFichieren") + " 9.0.1");
    EXPECT_TRUE(DrapeauConversion);
    EXPECT_TRUE(DrapeauMajuscule);
    ControlesDonnees.PatienterPendantProcedure = ancien;
}
