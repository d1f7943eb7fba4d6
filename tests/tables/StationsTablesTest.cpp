// Two real stations of one shared base: a change made to a table unit by one appears on the other
// through the record-file layer.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "stations/ProcessusStation.h"

namespace {

class Station : public tvl::test::ProcessusStation {
public:
    Station() : ProcessusStation(TVL_STATION_TABLES) {}
};

// Two stations that have opened one new shared base.
class DeuxStations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
        ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    }
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    Station a, b;
};

// A course: the roll call taken on one station and taken again on the other stays taken on both; its
// teacher's link is read on the other; an order on a course the other station deleted meanwhile
// answers its "inexistant" message, and the links went with the course.
TEST_F(DeuxStations, CoursAppelEtOrdreSurUnCoursSupprime) {
    ASSERT_EQ(a.Demander("professeur MARTIN Luc"), "ok");
    const std::string cours = a.Demander("cours 4");
    ASSERT_NE(cours, "ko");
    ASSERT_EQ(a.Demander("profcours " + cours + " MARTIN Luc"), "ok");
    ASSERT_EQ(a.Demander("appel " + cours + " 3"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("profscours " + cours), "1");
    EXPECT_EQ(b.Demander("appels " + cours), "[3]");
    ASSERT_EQ(b.Demander("appel " + cours + " 3"), "ok");
    ASSERT_EQ(b.Demander("appel " + cours + " 2"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("appels " + cours), "[2..3]");
    EXPECT_EQ(b.Demander("appels " + cours), "[2..3]");

    ASSERT_EQ(b.Demander("supprimercours " + cours), "ok");
    EXPECT_EQ(a.Demander("semainescours " + cours + " 5"),
              "TOrdreReseau.TraiterParDefaut|Impossible de modifier un article inexistant (TOrdreModifierDomaineCoursDeCours)");
    EXPECT_EQ(a.Demander("appels " + cours), "inconnu");
    EXPECT_EQ(b.Demander("profscours " + cours), "inconnu");
}

// A notebook entry written on one station is read on the other with its work; the other station
// cannot write a second entry for that course and week (refused before any ident is taken), nor
// delete the course it keeps; a later entry of the first station is met before it, by its week.
TEST_F(DeuxStations, CahierDeTextesEcritSurLUneLuSurLAutre) {
    const std::string cours = a.Demander("cours 4");
    ASSERT_NE(cours, "ko");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string entree = a.Demander("cahier " + cours + " 3 Th\xE9or\xE8me_de_Thal\xE8s");
    ASSERT_NE(entree, "ko");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("cahiers " + cours), "[3]:Th\xE9or\xE8me de Thal\xE8s:1");
    EXPECT_EQ(b.Demander("cahier " + cours + " 3 autre"), "ko");
    EXPECT_EQ(b.Demander("supprimercours " + cours), "ko");
    EXPECT_NE(a.Demander("cahier " + cours + " 2 veille"), "ko");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("cahiers " + cours), "[2]:veille:1 [3]:Th\xE9or\xE8me de Thal\xE8s:1");
}

// A class deleted on one station takes its course on both; the course its notebook entry keeps
// loses the class there too, so that a class the other station creates next inherits nothing, nor
// does a station that opens the base afterwards.
TEST_F(DeuxStations, ClasseSupprimeeEmporteSesCours) {
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    const std::string seul = a.Demander("coursclasse 6A 1"), garde = a.Demander("coursclasse 6A 2");
    ASSERT_NE(seul, "ko");
    ASSERT_NE(garde, "ko");
    ASSERT_NE(a.Demander("cahier " + garde + " 3 Chapitre"), "ko");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("classecours " + garde), "6A");
    ASSERT_EQ(a.Demander("supprimerclasse 6A"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("classecours " + seul), "inconnu");
    EXPECT_EQ(b.Demander("classecours " + garde), "aucune");
    ASSERT_EQ(b.Demander("classe 5B"), "ok");
    EXPECT_EQ(b.Demander("classecours " + garde), "aucune");
    EXPECT_EQ(b.Demander("cahiers " + garde), "[3]:Chapitre:1");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("classecours " + garde), "aucune");
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("classecours " + garde), "aucune");
    EXPECT_EQ(c.Demander("classecours " + seul), "inconnu");
}

TEST_F(DeuxStations, ChangementVuParLAutreStation) {
    // The supervisor's load created the default actors on the first station; the second reads them.
    EXPECT_EQ(a.Demander("acteurs"), "3 1:L'\xE9l\xE8ve 2:Un_professeur 3:Un_autre_\xE9l\xE8ve");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string defauts = a.Demander("acteurs");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("acteurs"), defauts);

    ASSERT_EQ(a.Demander("creer Infirmi\xE8re_scolaire"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string apres = b.Demander("acteurs");
    EXPECT_NE(apres.find(":Infirmi\xE8re_scolaire"), std::string::npos) << apres;
    // B renames it: A sees the change.
    const auto pos = apres.find(":Infirmi\xE8re_scolaire");
    const std::string ident = apres.substr(apres.rfind(' ', pos) + 1, pos - apres.rfind(' ', pos) - 1);
    ASSERT_EQ(b.Demander("renommer " + ident + " Infirmier"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("acteurs"), b.Demander("acteurs"));
    ASSERT_EQ(a.Demander("fonction Documentaliste"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("fonctions"), a.Demander("fonctions"));
    // The reference tables: a label and a holiday made on one station, read on the other.
    ASSERT_EQ(b.Demander("enumeration Redoublant 3"), "ok");
    ASSERT_EQ(b.Demander("enumeration Cadre 0"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("enumerations"), "2 0:Cadre 3:Redoublant");
    EXPECT_EQ(a.Demander("enumeration REDOUBLANT 3"), "ko") << "the other station's label holds the key";
    ASSERT_EQ(a.Demander("jourferie 46010 46011"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("ferie 46011.5"), "oui");
    EXPECT_EQ(b.Demander("ferie 46012"), "non");
    // A class created and renamed, a subject's code changed on one station, seen on the other.
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    ASSERT_EQ(a.Demander("renommerclasse 6A 6B"), "ok");
    ASSERT_EQ(a.Demander("matiere Math\xE9matiques M1"), "ok");
    ASSERT_EQ(a.Demander("codematiere M1 MATHS"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string classes = b.Demander("classes");
    EXPECT_EQ(classes, a.Demander("classes"));
    EXPECT_NE(classes.find(":6B"), std::string::npos) << classes;
    EXPECT_EQ(classes.find(":6A"), std::string::npos) << classes;
    EXPECT_EQ(classes.substr(0, 5), "2 1: ") << "the default class, created once";
    const std::string matieres = b.Demander("matieres");
    EXPECT_EQ(matieres, a.Demander("matieres"));
    EXPECT_NE(matieres.find(":MATHS"), std::string::npos) << matieres;
    EXPECT_NE(matieres.find(" cmm 28"), std::string::npos) << matieres;
    EXPECT_EQ(b.Demander("classe 6b"), "ko") << "the other station's name holds the key";
    // The reference tables of people, places and messages: the supervisor's load created the
    // civilities and the SMS templates once; a place created, a civility renamed and a template
    // deleted on one station are seen on the other.
    const std::string civilites = a.Demander("civilites");
    EXPECT_EQ(civilites.substr(0, 4), "5 1:");
    EXPECT_EQ(b.Demander("civilites"), civilites);
    EXPECT_EQ(b.Demander("sms").substr(0, 2), "2 ");
    ASSERT_EQ(a.Demander("lieu Saint-\xC9tienne"), "ok");
    ASSERT_EQ(b.Demander("renommer_civilite 4 Madame"), "ok");
    ASSERT_EQ(b.Demander("supprimer_sms 2"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lieux"), "1 1:Saint-\xC9tienne");
    EXPECT_NE(a.Demander("civilites").find(" 4:Madame"), std::string::npos) << a.Demander("civilites");
    EXPECT_EQ(a.Demander("sms").substr(0, 4), "1 1:");
    EXPECT_EQ(a.Demander("lieu SAINT-\xC9TIENNE"), "ko") << "the other station's place holds the label";
    // A station that opens the base afterwards loads the changes from the per-table files.
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_NE(c.Demander("acteurs").find(" 4:Infirmier"), std::string::npos);
    EXPECT_EQ(c.Demander("enumerations"), "2 0:Cadre 3:Redoublant");
    EXPECT_EQ(c.Demander("ferie 46010"), "oui");
    EXPECT_EQ(c.Demander("classes"), classes);
    EXPECT_EQ(c.Demander("matieres"), matieres);
    EXPECT_EQ(c.Demander("lieux"), "1 1:Saint-\xC9tienne");
}

// A group and a membership made on one station appear on the other; a membership added there
// merges with it; the pupil is a real one, made on A. (The ident counters of these stations are their
// own: new records come from A.)
// What a docked screen watches hears of the other station's change once this station has applied
// its notices, at the close of the bracket that brought them, and not before.
TEST_F(DeuxStations, TableToucheeParLAutreStation) {
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("suivre"), "ok");
    ASSERT_EQ(b.Demander("motifprof Formation"), "ok");
    EXPECT_EQ(a.Demander("touchees"), "-") << "A has opened no bracket since";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("touchees"), ".MAP");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("touchees"), "-") << "told once";
}

// The letter templates: the supervisor's load made the 19 standard ones once; one renamed on A is
// read so on B, whose label then holds the key there; a station opened afterwards reads it from the
// per-table file.
TEST_F(DeuxStations, LettreTypeRenommeeSurAVueSurB) {
    const std::string lettres = a.Demander("lettres");
    EXPECT_EQ(lettres.substr(0, 3), "19 ") << lettres;
    EXPECT_EQ(b.Demander("lettres"), lettres);
    ASSERT_NE(lettres.find(" 5:Devoir_supl"), std::string::npos) << lettres;
    ASSERT_EQ(a.Demander("renommer_lettre 5 Devoirs_en_plus"), "ok");
    // B has not refreshed: its change takes A's in first, and is refused, not written over it
    EXPECT_EQ(b.Demander("renommer_lettre 8 DEVOIRS_EN_PLUS"), "ko") << "the other station's label holds the key";
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string vues = b.Demander("lettres");
    EXPECT_NE(vues.find(" 5:Devoirs_en_plus"), std::string::npos) << vues;
    EXPECT_NE(vues.find(" 8:TIG"), std::string::npos) << vues;
    EXPECT_EQ(vues.find("Devoir_supl"), std::string::npos) << vues;
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("lettres"), vues);
}

// A letter templates' file that is no whole number of 312-byte records was damaged: the station
// that opens the base afterwards refuses it, saying so in French, and reads no template shifted.
TEST_F(DeuxStations, FichierDesLettresTypesDUneAutreTailleRefuse) {
    ASSERT_EQ(a.Demander("fermer"), "ok");
    ASSERT_EQ(b.Demander("fermer"), "ok");
    const QString lettres = dossier.filePath("base.LTY");
    QFile f(lettres);
    ASSERT_GE(f.size(), 19 * 312);
    ASSERT_EQ(f.size() % 312, 0);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_EQ(f.write("\0\0\0\0\0", 5), 5);
    f.close();
    Station c;
    EXPECT_EQ(c.Demander("ouvrir " + base + " C"), "ko");
    const std::string message = c.Demander("message");
    EXPECT_NE(message.find("base.LTY"), std::string::npos) << message;
    EXPECT_NE(message.find("n'est pas un nombre entier d'enregistrements"), std::string::npos) << message;
}

TEST_F(DeuxStations, GroupesEtAppartenances) {
    for (const char* nom : {"UN", "DEUX", "TROIS"}) ASSERT_EQ(a.Demander(std::string("eleve ") + nom + " X"), "ok");
    ASSERT_EQ(a.Demander("groupe Latin"), "ok");
    ASSERT_EQ(a.Demander("appartenance 3 Latin 46000 46010"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("appartenances"), "1 Latin | 3:Latin:46000-46010");
    EXPECT_EQ(b.Demander("groupe LATIN"), "ko") << "the other station's group holds the name";
    ASSERT_EQ(b.Demander("appartenance 3 Latin 46011 46020"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("groupe Grec"), "ok");
    EXPECT_EQ(a.Demander("appartenances"), "2 Grec Latin | 3:Latin:46000-46020");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("appartenances"), "2 Grec Latin | 3:Latin:46000-46020");
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("appartenances"), "2 Grec Latin | 3:Latin:46000-46020");
    EXPECT_EQ(c.Demander("civilites"), a.Demander("civilites"));
    EXPECT_EQ(c.Demander("sms"), a.Demander("sms"));
}

// A discipline created by an order, an inspector linked to it and a member renamed on one station,
// all seen on the other and by a station that opens the base afterwards.
TEST_F(DeuxStations, PersonnelsEtDisciplines) {
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string defauts = b.Demander("personnels");
    EXPECT_EQ(defauts.substr(0, 2), "5 ") << "the supervisor's defaults, created once";
    EXPECT_EQ(a.Demander("personnels"), defauts);

    ASSERT_EQ(a.Demander("discipline ANG Anglais_LV1"), "ok");
    ASSERT_EQ(a.Demander("inspecteur Inspecteur_Dupont ANG"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("disciplines"), "1 1:ANG");
    EXPECT_NE(b.Demander("personnels").find(" Inspecteur_Dupont/Anglais LV1"), std::string::npos) << b.Demander("personnels");
    EXPECT_EQ(b.Demander("discipline ang Autre"), "ko") << "the other station's code holds the key";
    ASSERT_EQ(b.Demander("renommer_agent Inspecteur_Dupont Inspectrice_Durand"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string apres = a.Demander("personnels");
    EXPECT_EQ(apres, b.Demander("personnels"));
    EXPECT_NE(apres.find(" Inspectrice_Durand/Anglais LV1"), std::string::npos) << apres;
    EXPECT_EQ(apres.find("Dupont"), std::string::npos) << apres;
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("personnels"), apres);
    EXPECT_EQ(c.Demander("disciplines"), "1 1:ANG");
}


// The pupils' orders: a first-aid certificate and a midday meal given on one station, read on the
// other; the other station's evening meal seen back on the first.
TEST_F(DeuxStations, OrdresDesEleves) {
    ASSERT_EQ(a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(a.Demander("eleve MARTIN Lou"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("eleves"), "2 DUPONT:0:0000000 MARTIN:0:0000000");
    ASSERT_EQ(a.Demander("afps DUPONT 1"), "ok");
    ASSERT_EQ(a.Demander("repasmidi MARTIN 1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("eleves"), "2 DUPONT:1:0000000 MARTIN:0:1111111");
    ASSERT_EQ(b.Demander("repassoir MARTIN 1"), "ok");
    ASSERT_EQ(b.Demander("afps DUPONT 0"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("eleves"), "2 DUPONT:0:0000000 MARTIN:0:3333333");
    EXPECT_EQ(a.Demander("afps ABSENT 1"), "ko");
}


// A free period created and renamed on one station is seen on the other, and by a station that
// opens the base afterwards.
TEST_F(DeuxStations, PeriodeLibreVueParLAutreStation) {
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string defauts = b.Demander("periodes");
    EXPECT_EQ(defauts.substr(0, 2), "9 ") << defauts;
    EXPECT_EQ(a.Demander("periodes"), defauts);

    ASSERT_EQ(a.Demander("periode Stage_en_entreprise"), "ok");
    ASSERT_EQ(a.Demander("renommerperiode Stage_en_entreprise Stage_de_3e"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string vues = b.Demander("periodes");
    EXPECT_EQ(vues, a.Demander("periodes"));
    EXPECT_NE(vues.find(" 10:Stage_de_3e"), std::string::npos) << vues;
    EXPECT_EQ(vues.find("entreprise"), std::string::npos) << vues;
    EXPECT_EQ(b.Demander("periode STAGE_DE_3E"), "ko") << "the other station's period holds the name";

    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("periodes"), vues);
}

// A teacher created on one station, its password changed and its discipline set by order on the
// other: both stations see both changes.
TEST_F(DeuxStations, ProfesseurEntreDeuxStations) {
    ASSERT_EQ(a.Demander("discipline ANG Anglais"), "ok");
    ASSERT_EQ(a.Demander("professeur MARTIN Anne"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string vu = b.Demander("professeurs");
    EXPECT_EQ(vu.substr(0, 2), "2 ") << vu;
    EXPECT_NE(vu.find(" MARTIN:"), std::string::npos) << vu;
    ASSERT_EQ(b.Demander("mdpprof MARTIN Anne SECRET"), "ok");
    ASSERT_EQ(b.Demander("disciplineprof MARTIN Anne ANG"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string apres = a.Demander("professeurs");
    EXPECT_NE(apres.find(" MARTIN:SECRET:ANG"), std::string::npos) << apres;
    EXPECT_EQ(apres, b.Demander("professeurs"));
    EXPECT_EQ(b.Demander("professeur martin anne"), "ko") << "the other station's teacher holds the name";
}

// A pupil's password given in plain text on one station is stored coded: the other station, and one
// opening the base afterwards, read it back as typed, with no zeros after it.
TEST_F(DeuxStations, MotDePasseEnClairDUnEleve) {
    ASSERT_EQ(a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(a.Demander("mdp_eleve DUPONT SECRET"), "ok");
    EXPECT_EQ(a.Demander("mdp_lu_eleve DUPONT"), "SECRET|code");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("mdp_lu_eleve DUPONT"), "SECRET|code");
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("mdp_lu_eleve DUPONT"), "SECRET|code");
}

// Guardians: guardian 1 deleted on one station shows the promoted guardian on the other, and a web
// login taken on the other is refused on the first.
TEST_F(DeuxStations, ResponsablesPromusEtLoginsPris) {
    ASSERT_EQ(a.Demander("famille MARTIN MARTINE"), "ok");
    ASSERT_EQ(a.Demander("famille DURAND -"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("familles"), "2 MARTIN/MARTINE:MARTIN DURAND/:DURAND");
    ASSERT_EQ(a.Demander("supprimer_premier MARTIN"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("familles"), "2 MARTINE/:MARTINE DURAND/:DURAND");
    ASSERT_EQ(b.Demander("login_resp DURAND 1 PAPA"), "ok");
    // No synchronisation first: the change comes with the bracket of the refused one.
    EXPECT_EQ(a.Demander("login_resp MARTINE 1 papa"), "ko");
    EXPECT_EQ(a.Demander("login_resp MARTINE 1 MAMAN"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("familles"), "2 MARTINE/:MAMAN DURAND/:PAPA");
    EXPECT_EQ(a.Demander("familles"), b.Demander("familles"));
}

// Trimester 1 closed for a class and a pupil's bonus set on one station, seen on the other.
TEST_F(DeuxStations, ClotureEtBonusVusParLAutreStation) {
    ASSERT_EQ(a.Demander("classe 3A"), "ok");
    ASSERT_EQ(a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("cloture 3A 1"), "non");
    ASSERT_EQ(a.Demander("cloturer 3A 1"), "ok");
    ASSERT_EQ(a.Demander("bonus 3A DUPONT 2 350"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("cloture 3A 1"), "oui");
    EXPECT_EQ(b.Demander("cloture 3A 2"), "non");
    EXPECT_EQ(b.Demander("bonuslus"), "1 DUPONT:350");
    // B changes the bonus: A sees it.
    ASSERT_EQ(b.Demander("bonus 3A DUPONT 2 400"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("bonuslus"), "1 DUPONT:400");
}

// A pupil created in a class on one station and moved to another class from a date on the other:
// both list the same memberships, the first class keeping the days after the move.
TEST_F(DeuxStations, InscriptionsEntreDeuxStations) {
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    ASSERT_EQ(a.Demander("classe 6B"), "ok");
    ASSERT_EQ(a.Demander("inscrire DURAND 6A"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string annee = b.Demander("inscriptions");
    EXPECT_EQ(annee.substr(0, 2), "1 ") << annee;
    EXPECT_NE(annee.find(":6A:"), std::string::npos) << annee;
    EXPECT_EQ(annee, a.Demander("inscriptions"));
    // B moves him to 6B for January: 6A keeps the rest of the year. (The ident counters of these
    // stations are their own: B reads them again from the base first.)
    ASSERT_EQ(b.Demander("recharger"), "ok");
    const double premier = std::stod(annee.substr(annee.rfind(":6A:") + 4));
    const std::string debut = std::to_string(int(premier) + 120), fin = std::to_string(int(premier) + 150);
    ASSERT_EQ(b.Demander("placer DURAND 6B " + debut + " " + fin), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string apres = a.Demander("inscriptions");
    EXPECT_EQ(apres, b.Demander("inscriptions"));
    EXPECT_EQ(apres.substr(0, 2), "3 ") << apres;
    EXPECT_NE(apres.find(":6B:" + debut + "-" + fin), std::string::npos) << apres;
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("inscriptions"), apres);
}

// A receiving establishment deleted on one station while the other, which has not taken that change
// yet, offers a speciality at it: the offer is refused, on both stations and on a station that opens
// the base afterwards none is left pointing at nothing, and the speciality stays.
TEST_F(DeuxStations, EtablissementAccueilSupprimePendantUneOffreDeFormation) {
    ASSERT_EQ(a.Demander("formation_orientation 2GT Sciences_de_laboratoire"), "ok");
    ASSERT_EQ(a.Demander("etablissement_accueil 0750001A Lycee_Velmar"), "ok");
    ASSERT_EQ(a.Demander("etablissement_accueil 0750002B Lycee_Rabelais"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("supprimer_etablissement_accueil 0750001A Lycee_Velmar"), "ok");
    ASSERT_EQ(b.Demander("offres_formations"), "0 etablissements 2") << "B has not taken the deletion yet";
    const std::string offre = b.Demander("offrir_formation 2GT Sciences_de_laboratoire 0750001A Lycee_Velmar");
    EXPECT_EQ(offre, "ko") << "the offer meets the deletion and is refused";
    // the other establishment takes the offer: the speciality is still there
    ASSERT_EQ(b.Demander("offrir_formation 2GT Sciences_de_laboratoire 0750002B Lycee_Rabelais"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string attendu = "1 1:2 etablissements 1";
    EXPECT_EQ(a.Demander("offres_formations"), attendu) << "the offer at the deleted one answered " << offre;
    EXPECT_EQ(b.Demander("offres_formations"), attendu) << "the offer at the deleted one answered " << offre;
    ASSERT_EQ(b.Demander("recharger"), "ok");
    EXPECT_EQ(b.Demander("offres_formations"), attendu);
}

} // namespace

namespace {

// A family link, a company's address (an order carried out by the other station) and a staff
// member's login, each changed on one station and read on the other.
TEST_F(DeuxStations, FamillesEntreprisesEtLogins) {
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    ASSERT_EQ(a.Demander("lienfamille 6A Niveaux Sixi\xE8mes"), "ok");
    ASSERT_EQ(a.Demander("entreprise Garage_Martin"), "ok");
    ASSERT_EQ(a.Demander("agent Dupont Jean"), "ok");
    ASSERT_EQ(a.Demander("agent Dupont Marie"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("liensfamille"), "1 6A>Sixi\xE8mes");
    const std::string logins = b.Demander("loginsagents");
    EXPECT_NE(logins.find("Dupont=DUPONT "), std::string::npos) << logins;
    EXPECT_NE(logins.find("Dupont=DUPONT1 "), std::string::npos) << logins;
    EXPECT_EQ(logins, a.Demander("loginsagents"));

    ASSERT_EQ(b.Demander("adresseentreprise Garage_Martin 2 12_rue_des_Lilas"), "ok");
    ASSERT_EQ(b.Demander("loginagent Dupont Marie mdupont"), "ok");
    EXPECT_EQ(b.Demander("loginagent Dupont Jean mdupont"), "ko") << "the other member's login";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("entreprises"), "1 Garage Martin||12 rue des Lilas||");
    const std::string apres = a.Demander("loginsagents");
    EXPECT_NE(apres.find("Dupont=MDUPONT "), std::string::npos) << apres;
    EXPECT_EQ(apres, b.Demander("loginsagents"));
    EXPECT_EQ(a.Demander("loginagent Dupont Jean mdupont"), "ko") << "held on the other station";
}

} // namespace

// A pupil's mark created on one station, changed then deleted on the other: after each change
// both stations walk the same marks, by test and by pupil.
TEST_F(DeuxStations, NoteEntreDeuxStations) {
    ASSERT_EQ(a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(a.Demander("eleve MARTIN Anne"), "ok");
    const std::string devoir = a.Demander("devoir");
    ASSERT_NE(devoir, "ko");
    ASSERT_EQ(a.Demander("note DUPONT " + devoir + " 3122"), "ok");
    ASSERT_EQ(a.Demander("note MARTIN " + devoir + " 65533"), "ok");
    EXPECT_EQ(a.Demander("note DUPONT " + devoir + " 2560"), "ko") << "one mark per pupil and test";
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string cree = b.Demander("notes_devoir " + devoir);
    EXPECT_EQ(cree, "2 1:DUPONT:" + devoir + ":3122 2:MARTIN:" + devoir + ":65533");
    EXPECT_EQ(cree, a.Demander("notes_devoir " + devoir));
    EXPECT_EQ(b.Demander("note DUPONT " + devoir + " 2560"), "ko") << "the other station's mark holds the key";

    ASSERT_EQ(b.Demander("changer_note DUPONT " + devoir + " 4096"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("notes_eleve DUPONT"), "1 1:DUPONT:" + devoir + ":4096");
    EXPECT_EQ(a.Demander("notes_devoir " + devoir), b.Demander("notes_devoir " + devoir));

    ASSERT_EQ(b.Demander("supprimer_note DUPONT " + devoir), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("notes_eleve DUPONT"), "0");
    const std::string reste = a.Demander("notes_devoir " + devoir);
    EXPECT_EQ(reste, "1 2:MARTIN:" + devoir + ":65533");
    EXPECT_EQ(reste, b.Demander("notes_devoir " + devoir));
    EXPECT_EQ(a.Demander("notes_eleve MARTIN"), b.Demander("notes_eleve MARTIN"));
}

// An absence opened on one station is closed on the other: both read the same record and count
// the same half-days, three ways and on the report card; a second absence of the pupil at the same
// start is refused on either.
// Places from Monday 31 August, four a day: 12 is Thursday 3 September at 08h, 17 Friday 4 at 09h.
TEST_F(DeuxStations, AbsenceOuverteIciFermeeLaBas) {
    ASSERT_EQ(a.Demander("quinzaine"), "ok");
    ASSERT_EQ(b.Demander("quinzaine"), "ok");
    ASSERT_EQ(a.Demander("eleve DURAND Paul"), "ok");
    ASSERT_EQ(a.Demander("absence DURAND 12 -1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("absences"), "1 1:DURAND:12-4294967295:ouverte");
    // Open on Saturday 19: up to Friday 18, twelve days, two of them Wednesdays without afternoon.
    EXPECT_EQ(b.Demander("demijournees DURAND 12"), "22 22 2200 2200");
    EXPECT_EQ(a.Demander("demijournees DURAND 12"), b.Demander("demijournees DURAND 12"));
    ASSERT_EQ(b.Demander("fermer_absence DURAND 12 17"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("absences"), "1 1:DURAND:12-17");
    EXPECT_EQ(b.Demander("absences"), a.Demander("absences"));
    // Thursday morning and afternoon, Friday morning: the report-card count stored by the closing
    // station is the one the other reads.
    EXPECT_EQ(b.Demander("demijournees DURAND 12"), "3 3 300 300");
    EXPECT_EQ(a.Demander("demijournees DURAND 12"), b.Demander("demijournees DURAND 12"));
    EXPECT_EQ(a.Demander("absence DURAND 12 13"), "ko") << "one start per pupil";
    EXPECT_EQ(b.Demander("absence DURAND 12 -1"), "ko");
    ASSERT_EQ(a.Demander("absence DURAND 30 -1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string deux = "2 1:DURAND:12-17 2:DURAND:30-4294967295:ouverte";
    EXPECT_EQ(b.Demander("absences"), deux);
    // A station opening the base later reads both from the per-table file.
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("absences"), deux);
}

// An absence entered on the grid of one station over Monday 08h-09h for three pupils in weeks 2 and
// 3: merged into the shared base, the other station and a later one read the same six records.
TEST_F(DeuxStations, AbsenceSaisieSurLaGrilleVueSurLAutre) {
    ASSERT_EQ(a.Demander("quinzaine"), "ok");
    ASSERT_EQ(b.Demander("quinzaine"), "ok");
    for (const char* e : {"eleve DURAND Paul", "eleve MARTIN Luc", "eleve PETIT Anne"}) ASSERT_EQ(a.Demander(e), "ok");
    ASSERT_EQ(a.Demander("grille_absence 0 1 2,3 DURAND MARTIN PETIT"), "ok");
    const std::string saisies = a.Demander("absences");
    EXPECT_EQ(saisies, "6 1:DURAND:28-29 2:MARTIN:28-29 3:PETIT:28-29 4:DURAND:56-57 5:MARTIN:56-57 6:PETIT:56-57");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("absences"), saisies);
    // Cleared on the other station in week 3 for one pupil: both see the same five.
    ASSERT_EQ(b.Demander("grille_absence 0 1 3 MARTIN"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string restent = "5 1:DURAND:28-29 2:MARTIN:28-29 3:PETIT:28-29 4:DURAND:56-57 6:PETIT:56-57";
    EXPECT_EQ(a.Demander("absences"), restent);
    EXPECT_EQ(b.Demander("absences"), restent);
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("absences"), restent);
}

// A test created and locked on one station: the other sees it locked, and refuses its marks and a
// change of its coefficient; unlocked there, the first station marks it and both see its mean.
TEST_F(DeuxStations, DevoirVerrouilleSurUnPosteNotesRefuseesSurLAutre) {
    ASSERT_EQ(a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(a.Demander("classe 6A"), "ok");
    ASSERT_EQ(a.Demander("matiere Histoire HIST"), "ok");
    const std::string devoir = a.Demander("devoir_classe 6A HIST 0");
    ASSERT_NE(devoir, "ko");
    ASSERT_EQ(a.Demander("verrouiller_devoir " + devoir + " 1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("etat_devoir " + devoir), "verrouille fige 256 moyenne 65534");
    EXPECT_EQ(b.Demander("saisir_note DUPONT " + devoir + " 3072"), "refuse");
    EXPECT_EQ(b.Demander("coef_devoir " + devoir + " 512"), "ko");
    EXPECT_EQ(b.Demander("notes_devoir " + devoir), "0");

    ASSERT_EQ(b.Demander("verrouiller_devoir " + devoir + " 0"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("saisir_note DUPONT " + devoir + " 3072"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("etat_devoir " + devoir), "libre modifiable 256 moyenne 3072");
    EXPECT_EQ(b.Demander("etat_devoir " + devoir), a.Demander("etat_devoir " + devoir));
}

// A sanction made with its file on one station, its file deleted on the other: the sanction goes
// with the file it alone held, and both stations, and a station opening the base afterwards, hold
// the same files, elements and sanctions.
TEST_F(DeuxStations, SanctionEtSonDossier) {
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("sanction_dossier 46300"), "ok");
    ASSERT_EQ(a.Demander("sanction_dossier 46301"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string avant = b.Demander("dossiers");
    EXPECT_EQ(avant, a.Demander("dossiers"));
    EXPECT_EQ(avant.substr(0, 4), "D 1:") << avant;
    EXPECT_NE(avant.find("| S 1 2"), std::string::npos) << avant;
    ASSERT_EQ(b.Demander("supprimer_dossier 1"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string apres = a.Demander("dossiers");
    EXPECT_EQ(apres, b.Demander("dossiers"));
    EXPECT_EQ(apres.find("D 1:"), std::string::npos) << apres;
    EXPECT_NE(apres.find("| S 2"), std::string::npos) << apres;
    EXPECT_EQ(apres.find("S 1"), std::string::npos) << "the sanction went with its only file: " << apres;
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("dossiers"), apres);
}

// A visit made on one station is read on the other; an array deletion built on the first from its
// own records, after the other removed one of them, deletes the rest and reports the one gone.
TEST_F(DeuxStations, PassagesInfirmerie) {
    ASSERT_EQ(a.Demander("eleve DURAND Paul"), "ok");
    const std::string p1 = a.Demander("passage DURAND 540"), p2 = a.Demander("passage DURAND 600");
    ASSERT_NE(p1, "ko");
    ASSERT_NE(p2, "ko");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("passages DURAND"), p1 + ":540 " + p2 + ":600");
    EXPECT_EQ(b.Demander("passage DURAND 540"), "ko") << "the same departure twice";
    ASSERT_EQ(b.Demander("supprimerpassages " + p1), "ok");
    EXPECT_EQ(a.Demander("passages DURAND"), p1 + ":540 " + p2 + ":600") << "not taken yet";
    EXPECT_EQ(a.Demander("supprimerpassages " + p1 + " " + p2),
              "TOrdreReseau.TraiterParDefaut|TOrdreSupprimerTableauPassageInfirmerie|le PassageInfirmerie " + p1 +
                  " n'a pas \xE9t\xE9 supprim\xE9!");
    EXPECT_EQ(a.Demander("passages DURAND"), "aucun");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("passages DURAND"), "aucun");
}

// A council decision entered for ten pupils at once on one station: the other, reading the base
// again and again while it is written, finds the decision for all ten pupils or for none.
TEST_F(DeuxStations, DecisionPourDixElevesToutOuRien) {
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(a.Demander("eleve ELEVE" + std::to_string(i) + " Prenom"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("decisionscomptees"), "0");
    a.Envoyer("decisions 10");
    std::string fait = a.Lire(0);
    std::vector<std::string> vus;
    while (fait == "(délai)") {
        ASSERT_EQ(b.Demander("synchro"), "ok");
        vus.push_back(b.Demander("decisionscomptees"));
        fait = a.Lire(0);
    }
    EXPECT_EQ(fait, "10");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    vus.push_back(b.Demander("decisionscomptees"));
    for (const std::string& v : vus)
        EXPECT_TRUE(v == "0" || v == "10") << v;
    EXPECT_EQ(vus.back(), "10");
}
