// The conformance suite run against every table unit: disk round trip, ident allocation, the order
// of the journal calls, load and save, cursor balance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlSMS.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/web/TvlCategories.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/web/TvlEvenements.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/TvlInformationBase.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/EssaiServices.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlPays.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"
#include "tables/EssaiTables.h"
#include "foundation/Codage.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlZone.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlFormationsOrientation.h"

using namespace tvl;

namespace {

// One row of the table-driven suite: how to make records for one table unit and which of its
// behaviours differ from the rest. It is an aggregate filled by position in kProfils, so the order
// of the fields matters and a short row takes the defaults for the others. The .ENV row, for
// instance, writes out nullptr, nullptr, false and false just to reach the last field and set it
// to 4.
struct Profil {
    // UniteParTag finds the unit under test from it, and the test's name is the tag without its
    // first character. Two rows with the same tag would give gtest two tests of the same name,
    // which it refuses.
    const char* Tag;
    // A valid memory record, distinct for each i, whose unique keys differ from those of other i.
    void (*Echantillon)(int i, void* memoire);
    // The sample j made to collide with sample i on a unique key other than Ident; null when the
    // table has none.
    void (*Doublon)(int i, void* memoire);
    // The tables a record refers to, in place for the test and given back after it.
    void (*Preparer)() = nullptr;
    void (*Rendre)() = nullptr;
    // Creations leave the base unmarked.
    bool SansMarqueALaCreation = false;
    // The load itself brings the ident counter up to the idents read (the adjustment finds nothing).
    bool CompteurSuitLaLecture = false;
    // Where the Ident lies on disk: first, but for a layout that keeps the file key's slot before it.
    size_t DecalageIdentDisque = 0;
};

// The sample functions get a buffer of the unit's TailleMemoire bytes that
// InitialiserEnregistrement has already filled, so they set just the fields a test needs to see.
// They leave the file key and the Ident alone; those belong to the unit or to the test.
void EchantillonActeur(int i, void* m) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Nom.Affecter("acteur " + std::to_string(i));
}
// The name differs from the sample's by case alone: "ACTEUR 1" against "acteur 1".
// IdentsAllouesEtRendus expects the creation to be refused, so the unit's comparison has to ignore
// case. Many of the duplicates below work the same way.
void DoublonActeur(int i, void* m) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Nom.Affecter("ACTEUR " + std::to_string(i));
}
// Modifiable goes 1, 0, 1, so both values of the flag pass through the conversions within the
// first two samples.
void EchantillonFonction(int i, void* m) {
    auto& r = *static_cast<Fonction*>(m);
    r.Nom.Affecter("fonction " + std::to_string(i));
    r.Modifiable = i % 2;
}
// Starting from the sample and then changing one field leaves that field as the only difference
// between the two records.
void DoublonFonction(int i, void* m) {
    EchantillonFonction(i, m);
    static_cast<Fonction*>(m)->Nom.Affecter("FONCTION " + std::to_string(i));
}
// The text grows by 60 characters a sample. This table has no duplicate, so the tests stop at
// sample 4 and the longest text is 240 characters; a fifth sample is created only for tables with
// a Doublon.
void EchantillonPiece(int i, void* m) {
    auto& r = *static_cast<ChaineTexte*>(m);
    r.Texte.Affecter(std::string(size_t(i) * 60, char('a' + i)));
    r.Suivant = 100 + i;
}
// The file name is eight digits and an extension, "10000001.ACR" for sample 1. Adding i to
// 10000000 keeps the length the same from one sample to the next.
void EchantillonCourrierEnvoye(int i, void* m) {
    auto& r = *static_cast<CourrierEnvoye*>(m);
    r.Genre = kCourrierResponsables;
    r.Date = 46000 + i;
    r.Titre.Affecter("courrier " + std::to_string(i));
    r.NomFichier.Affecter(std::to_string(10000000 + i) + ".ACR");
}
// PNSMID is ten fixed digits followed by 10000 + i, so sample 1 has "261231100010001". The letter
// of the text wraps at 26 to stay in the alphabet, and Cout is a multiple of 0.5, which binary
// floating point holds exactly and gives back unchanged.
void EchantillonSMSEnvoye(int i, void* m) {
    auto& r = *static_cast<SMSEnvoye*>(m);
    r.PNSMID.Affecter("2612311000" + std::to_string(10000 + i));
    r.DateEnvoi = 46000 + i;
    r.GenreDestinataire = kSMSResponsable;
    r.Texte.Affecter(std::string(150, char('a' + i % 26)));
    r.NomDestinataire.Affecter("sms " + std::to_string(i));
    r.Telephone.Affecter("06" + std::to_string(10000000 + i));
    r.Statut = i % 2 ? kStatutSMSEnvoye : 3;
    r.LibelleStatut.Affecter("statut " + std::to_string(i));
    r.Cout = 0.5 * i;
}
// Everything but the telephone is copied from sample i, so a refusal cannot depend on the number
// being the same.
void DoublonSMSEnvoye(int i, void* m) {
    EchantillonSMSEnvoye(i, m);
    static_cast<SMSEnvoye*>(m)->Telephone.Affecter("0799999999");
}

// One non-zero value is put inside each of the three blocks, away from its start, so that a
// conversion that moved or cut a block in one direction would change the bytes compared. The four
// bytes of Web are copied with memcpy because the block is made of bytes and offset 20 need not
// suit a direct integer store.
void EchantillonProfil(int i, void* m) {
    auto& r = *static_cast<AutorisationProfesseur*>(m);
    r.Libelle.Affecter("profil " + std::to_string(i));
    r.HorsLigne[12] = uint8_t(i);
    r.ModeEnseignant[55] = uint8_t(i + 1);
    std::memcpy(r.Web + 20, &i, 4);
}
void DoublonProfil(int i, void* m) { static_cast<AutorisationProfesseur*>(m)->Libelle.Affecter("PROFIL " + std::to_string(i)); }
// Genre is (i % 2) * 3, that is 3 for odd samples and 0 for even ones. The label holds the single
// byte 0xE9, an accented e in Latin-1, so text outside ASCII goes through the round trip too.
void EchantillonEnumeration(int i, void* m) {
    auto& r = *static_cast<Enumeration*>(m);
    r.Libelle.Affecter("libell\xE9 " + std::to_string(i));
    r.Genre = uint8_t(i % 2 * 3);
}
// The accented letter changes case with the others, 0xE9 becoming 0xC9. A comparison that folded
// only A to Z would accept this record and fail the test. Genre stays that of the sample.
void DoublonEnumeration(int i, void* m) {
    EchantillonEnumeration(i, m);
    static_cast<Enumeration*>(m)->Libelle.Affecter("LIBELL\xC9 " + std::to_string(i));
}
// The hours are fractions of a day that binary holds exactly: 0.25 for sample 1 is six in the
// morning, and 0.5 is noon. The 200-character comment exercises a long text field.
void EchantillonEvenement(int i, void* m) {
    auto& r = *static_cast<Evenement*>(m);
    r.Titre.Affecter("sortie " + std::to_string(i));
    r.DateDebut = 46000 + i;
    r.DateFin = 46001 + i;
    r.HeureDebut = 0.25 * i;
    r.HeureFin = 0.5;
    r.SansHoraire = uint8_t(i % 2);
    r.Couleur = 0x00123456u + i;
    r.Commentaire.Affecter(std::string(200, char('a' + i)));
    r.Publie = 1;
}
// A and B are ten apart, 1 and 11 for sample 1, so a conversion that exchanged the two ends in one
// direction would show. Five different link tables share this sample, as they have the same record
// type.
void EchantillonRelation(int i, void* m) {
    auto& r = *static_cast<RelationInternet*>(m);
    r.A = uint32_t(i);
    r.B = uint32_t(10 + i);
}
void DoublonRelation(int i, void* m) { EchantillonRelation(i, m); }
void EchantillonCategorie(int i, void* m) {
    auto& r = *static_cast<Categorie*>(m);
    r.Nom.Affecter("cat\xE9gorie " + std::to_string(i));
    r.Code.Affecter("code " + std::to_string(i));
    r.AvecReponse = uint8_t(i % 2);
    r.Publiee = 1;
}
// Code is replaced by an unrelated text, which leaves the name in capitals as the field that has
// to cause the refusal.
void DoublonCategorie(int i, void* m) {
    EchantillonCategorie(i, m);
    static_cast<Categorie*>(m)->Code.Affecter("autre code");
    static_cast<Categorie*>(m)->Nom.Affecter("CAT\xC9GORIE " + std::to_string(i));
}
// Liste is 2 for odd samples and 1 for even ones, so the records are spread over two lists.
void EchantillonChoix(int i, void* m) {
    auto& r = *static_cast<ChoixReponse*>(m);
    r.Liste = uint32_t(1 + i % 2);
    r.RangAffiche = i;
    r.Texte.Affecter("choix " + std::to_string(i));
}
// Liste is kept from the sample, so the two equal texts lie in the same list.
void DoublonChoix(int i, void* m) {
    EchantillonChoix(i, m);
    static_cast<ChoixReponse*>(m)->Texte.Affecter("CHOIX " + std::to_string(i));
}
// The periods are three days long and start ten days apart: 46010 to 46012, then 46020 to 46022.
// They never overlap, so no sample can be refused because of another.
void EchantillonJourFerie(int i, void* m) {
    auto& r = *static_cast<JourFerie*>(m);
    r.DateDebut = 46000 + 10 * i;
    r.DateFin = 46002 + 10 * i;
    r.Libelle.Affecter("cong\xE9 " + std::to_string(i));
}
// Same start, later end: 46010 to 46015 against the sample's 46010 to 46012. It still ends before
// sample 2 begins at 46020, so the clash is with sample i alone.
void DoublonJourFerie(int i, void* m) {
    EchantillonJourFerie(i, m);
    static_cast<JourFerie*>(m)->DateFin = 46005 + 10 * i;
}

// The dates and flags go to different slots according to i % 3, so the first three samples between
// them touch the first three slots of DatesConseil and PublierSaisieOrientations.
void EchantillonClasse(int i, void* m) {
    auto& r = *static_cast<Classe*>(m);
    r.Nom.Affecter("classe " + std::to_string(i));
    r.GenreNotation = uint8_t(1 + i % 3);
    r.BulletinPersonnalise = uint8_t(i % 2);
    r.DatesConseil[i % 3] = 46000 + i;
    r.DatesSaisieOrientations[5] = 46100 + i;
    r.PublierSaisieOrientations[i % 3] = 1;
    r.DatesBulletins[2] = 46200 + i;
}
void DoublonClasse(int i, void* m) {
    EchantillonClasse(i, m);
    static_cast<Classe*>(m)->Nom.Affecter("CLASSE " + std::to_string(i));
}
void EchantillonMatiere(int i, void* m) {
    auto& r = *static_cast<Matiere*>(m);
    r.Code.Affecter("CODE" + std::to_string(i));
    r.Libelle.Affecter("mati\xE8re " + std::to_string(i));
    r.LibelleLong.Affecter(std::string(60, char('a' + i)));
}
// Both the label and the code are repeated in the other case. The test therefore shows that such a
// subject is refused, not which of the two fields did it.
void DoublonMatiere(int i, void* m) {
    EchantillonMatiere(i, m);
    static_cast<Matiere*>(m)->Libelle.Affecter("MATI\xC8RE " + std::to_string(i));
    static_cast<Matiere*>(m)->Code.Affecter("code" + std::to_string(i));
}
void EchantillonCorrespondance(int i, void* m) {
    auto& r = *static_cast<CorrespondanceMetaMatiere*>(m);
    r.Libelle.Affecter("libell\xE9 " + std::to_string(i));
    r.MetaMatiere.Affecter("META " + std::to_string(i));
    r.LibelleLong.Affecter(std::string(50, char('a' + i)));
}
// MetaMatiere and LibelleLong are those of the sample; the label alone changes case, accent
// included.
void DoublonCorrespondance(int i, void* m) {
    EchantillonCorrespondance(i, m);
    static_cast<CorrespondanceMetaMatiere*>(m)->Libelle.Affecter("LIBELL\xC9 " + std::to_string(i));
}
// The name is in accented capitals here and the duplicate is in small letters, the reverse of the
// other tables. i also sets the letter of Prenom2, which stays within the alphabet for the
// fourteen pupils that PreparerServices asks for.
void EchantillonEleve(int i, void* m) {
    auto& r = *static_cast<Eleve*>(m);
    r.Nom.Affecter("\xC9L\xC8VE " + std::to_string(i));
    r.Prenom.Affecter("Pr\xE9nom");
    r.Prenom2.Affecter(std::string(20, char('a' + i)));
    r.DateNaissance = 40000 + i;
    r.NumeroNational.Affecter("N" + std::to_string(i));
    r.Ville.Affecter("Ville");
    r.NumeroGEP = i;
    r.Repas[i % 7] = 3;
    r.Secourisme = 1;
}
// First name and date of birth are kept with the name, so the two pupils differ only in the case
// of the name.
void DoublonEleve(int i, void* m) {
    EchantillonEleve(i, m);
    static_cast<Eleve*>(m)->Nom.Affecter("\xE9l\xE8ve " + std::to_string(i));
}
// The text is 40 characters longer with each sample, 40 for the first and 240 for the sixth.
void EchantillonNiveau(int i, void* m) {
    auto& r = *static_cast<Niveau*>(m);
    r.Nom.Affecter("niveau " + std::to_string(i));
    r.Modifiable = uint8_t(i % 2);
    r.TexteInformatif.Affecter(std::string(size_t(40 * i), char('a' + i)));
    r.TextePublie = uint8_t(i % 2);
}
// No call to the sample function: the other fields keep what InitialiserEnregistrement gave them,
// so the name alone can clash.
void DoublonNiveau(int i, void* m) { static_cast<Niveau*>(m)->Nom.Affecter("NIVEAU " + std::to_string(i)); }
// GenrePeriodes goes 2, 3, 4, 1 for samples 1 to 4, never 0.
void EchantillonGroupe(int i, void* m) {
    auto& r = *static_cast<Groupe*>(m);
    r.Nom.Affecter("groupe " + std::to_string(i));
    r.GenrePeriodes = uint8_t(i % 4 + 1);
}
void DoublonGroupe(int i, void* m) { static_cast<Groupe*>(m)->Nom.Affecter("GROUPE " + std::to_string(i)); }
// Ordre runs from -1 upwards, so the conversions meet a negative value, zero and positive ones.
// The colour multiplied by i stays well inside 32 bits: sample 6 gives 0x0060C120.
void EchantillonMetaMatiere(int i, void* m) {
    auto& r = *static_cast<MetaMatiere*>(m);
    r.Nom.Affecter("m\xE9ta " + std::to_string(i));
    r.Libelle.Affecter("libell\xE9 long " + std::to_string(i));
    r.Modifiable = uint8_t(i % 2);
    r.Couleur = 0x00102030u * uint32_t(i);
    r.Ordre = i - 2;
}
void DoublonMetaMatiere(int i, void* m) { static_cast<MetaMatiere*>(m)->Nom.Affecter("M\xC9TA " + std::to_string(i)); }
// The subject is 2 for odd samples and 1 for even ones, both among the records that
// PreparerServices creates.
void EchantillonSousMatiere(int i, void* m) {
    auto& r = *static_cast<SousMatiere*>(m);
    r.Matiere = uint32_t(i % 2 + 1);
    r.Libelle.Affecter("sous-mati\xE8re " + std::to_string(i));
}
void DoublonSousMatiere(int i, void* m) {
    EchantillonSousMatiere(i, m);
    static_cast<SousMatiere*>(m)->Libelle.Affecter("SOUS-MATI\xC8RE " + std::to_string(i));
}
// The level rises while the reference subject falls: 1 with 5, 2 with 4. With i from 1 to 5 both
// stay between 1 and 5, within the six records prepared on each side.
void EchantillonLienNiveau(int i, void* m) {
    auto& r = *static_cast<RelationNiveauMetaMatiere*>(m);
    r.Niveau = uint32_t(i);
    r.MetaMatiere = uint32_t(6 - i);
    r.Ordre = i;
    r.Affichee = uint8_t(i % 2);
}
// A different Ordre does not make the link a new one; the level and the reference subject stay
// those of sample i.
void DoublonLienNiveau(int i, void* m) {
    EchantillonLienNiveau(i, m);
    static_cast<RelationNiveauMetaMatiere*>(m)->Ordre = 99;
}
// Four sums with different byte patterns; sample 1 has 0x1032, 0x0200, 1 and 0x0100. Two sums
// exchanged or read with the wrong width would not give the same bytes again.
void EchantillonStatistiquesProf(int i, void* m) {
    auto& r = *static_cast<RelationProfMetaMatiere*>(m);
    r.Professeur = uint32_t(i);
    r.MetaMatiere = uint32_t(6 - i);
    r.Niveau = uint32_t(i);
    r.Sommes = {uint32_t(i) * 0x1000u + 0x32u, 0x0200u, uint32_t(i), 0x0100u * uint32_t(i)};
}
// The sums are set to zero, so the refusal has to come from the teacher, the reference subject and
// the level.
void DoublonStatistiquesProf(int i, void* m) {
    EchantillonStatistiquesProf(i, m);
    static_cast<RelationProfMetaMatiere*>(m)->Sommes = {};
}
// Classe and Groupe take 0 for some samples, so services with a class, with a group or with both
// occur: sample 1 has class 1 and group 1, sample 2 has group 2 alone, sample 3 has class 1 alone.
// OrdreDansReleve is negative on purpose of range: -1 for sample 1.
void EchantillonService(int i, void* m) {
    auto& r = *static_cast<Service*>(m);
    r.Matiere = uint32_t(i);
    r.Classe = uint32_t(i % 2);
    r.Professeur = 2;
    r.Groupe = uint32_t(i % 3);
    r.Facultatif = uint8_t(i % 2);
    r.AfficherSousMatieres = 1;
    r.VolumeHoraire = uint32_t(i * 2);
    r.OrdreDansReleve = -i;
    r.Ordre = i;
    r.SousOrdre = 10 * i;
}
// The weekly volume is changed to 77, a value no sample has, while the fields that name other
// records are kept.
void DoublonService(int i, void* m) {
    EchantillonService(i, m);
    static_cast<Service*>(m)->VolumeHoraire = 77;
}
// Pupils are numbered from 11, groups from 1, so the two references of a record are never equal.
void EchantillonAppartenance(int i, void* m) {
    auto& r = *static_cast<RelationGroupeEleve*>(m);
    r.Groupe = uint32_t(i);
    r.Eleve = uint32_t(10 + i);
    r.DateDebut = 46000 + i;
    r.DateFin = 46100 + i;
}
// A later end date does not turn the same pupil in the same group into another membership.
void DoublonAppartenance(int i, void* m) {
    EchantillonAppartenance(i, m);
    static_cast<RelationGroupeEleve*>(m)->DateFin = 47000;
}
// The tables the records refer to: six groups, levels and reference subjects, and the classes,
// subjects, teachers and pupils of the test as real records.
// The subscriptions to the services' events as the module starts made them, put back by RendreServices.
TEvenementsEnregistrements EvenementsSauves;
// Declared ahead because PreparerServices uses it before its definition. The default of six lives
// here and must not be repeated at the definition, since C++ allows a default argument to be given
// once in a scope.
void Six(TUniteTable& u, void (*echantillon)(int, void*), int nombre = 6);
void EchantillonProfesseur(int i, void* m);
// The subscriptions are copied before ReinitialiserCrochetsServices changes them; in the other
// order RendreServices would put back the reset state.
void PreparerServices() {
    EvenementsSauves = EvenementsEnregistrements;
    ReinitialiserCrochetsServices();
    Six(UniteClasses(), EchantillonClasse);
    Six(UniteMatieres(), EchantillonMatiere);
    Six(UniteProfesseurs(), EchantillonProfesseur);
    // Fourteen pupils, because the membership samples name pupil 10 + i and EnregistrerPuisCharger
    // goes up to sample 4, that is pupil 14. A reference without its record could not be followed
    // when the file is read back.
    Six(UniteEleves(), EchantillonEleve, 14);
    // DefinirTable starts a table afresh, so it is called only where there is no table yet.
    for (TUniteTable* u : {&UniteGroupes(), &UniteNiveaux(), &UniteMetaMatieres()})
        if (!u->Table()) u->DefinirTable();
    for (int k = 1; k <= 6; ++k) {
        GroupesCreer("g" + std::to_string(k));
        NiveauxCreer("n" + std::to_string(k), true);
        MetaMatieresCreer("m" + std::to_string(k), "", 1);
    }
}
// The reset comes first and the saved copy is assigned last, so the module's own subscriptions are
// what remains after the test.
void RendreServices() {
    ReinitialiserCrochetsServices();
    EvenementsEnregistrements = EvenementsSauves;
}

// A neighbouring table whose record n has the Ident n + 1000.
TableVoisine Voisine(const char* tag) {
    TableVoisine t;
    t.Tag = tag;
    // The inverse of IdentDe: record 3 has the Ident 1003, and 1003 leads back to 3. Anything up
    // to 1000 gives 0, so a record number stored where an Ident is expected comes back as 0 rather
    // than passing by chance.
    t.NumeroParIdent = [](uint32_t ident) { return ident > 1000 ? ident - 1000 : 0; };
    t.IdentDe = [](uint32_t numero) { return numero + 1000; };
    // Every move succeeds, so the links can be tested without any real record behind them.
    t.AllerA = [](uint32_t) { return true; };
    return t;
}
// They live as long as the program because PreparerRelations stores their addresses in the units
// under test.
TableVoisine VoisineA = Voisine(".AAA"), VoisineB = Voisine(".BBB");
// One pair of slots is enough because the fixture prepares one profile and gives it back before
// the next. Two preparations in a row without the matching return would lose the first pair.
TableVoisine* AnciennesVoisines[2];
// The unit comes as a template argument because Profil holds plain function pointers, which can
// carry no state. Each instance is an ordinary function bound to one link table.
template <TUniteRelations& (*U)()>
void PreparerRelations() {
    AnciennesVoisines[0] = U().A;
    AnciennesVoisines[1] = U().B;
    U().A = &VoisineA;
    U().B = &VoisineB;
}
// Must be instantiated with the same unit as the preparation before it, since the saved pair does
// not record which unit it came from.
template <TUniteRelations& (*U)()>
void RendreRelations() {
    U().A = AnciennesVoisines[0];
    U().B = AnciennesVoisines[1];
}
void PreparerChoix() { TableListesReponses = Voisine(".IEN"); }
// Nothing was saved: the real neighbour is looked up again by its tag.
void RendreChoix() { TableListesReponses = VoisineParTag(".IEN"); }

// The reference tables of people, places and messages.
std::string N(int i) { return std::to_string(i); }
void EchantillonCivilite(int i, void* m) { static_cast<Civilite*>(m)->Libelle.Affecter("civ " + N(i)); }
void DoublonCivilite(int i, void* m) { static_cast<Civilite*>(m)->Libelle.Affecter("CIV " + N(i)); }
void EchantillonPays(int i, void* m) {
    auto& r = *static_cast<Pays*>(m);
    r.Code.Affecter("C" + N(i));
    r.Nom.Affecter("pays " + N(i));
    r.Nationalite.Affecter("nationalit\xE9 " + N(i));
}
// The nationality differs and the code is left as initialised, so the clash lies in the name.
void DoublonPays(int i, void* m) {
    auto& r = *static_cast<Pays*>(m);
    r.Nom.Affecter("PAYS " + N(i));
    r.Nationalite.Affecter("autre");
}
void EchantillonEtablissement(int i, void* m) {
    auto& r = *static_cast<Etablissement*>(m);
    r.Code.Affecter("069000" + N(i));
    r.Sigle.Affecter("LYC");
    r.Nom.Affecter("nom " + N(i));
    r.Lieu.Affecter("Lyon");
}
// The code is changed, while Sigle and Lieu stay those of the sample along with the name in
// capitals.
void DoublonEtablissement(int i, void* m) {
    EchantillonEtablissement(i, m);
    static_cast<Etablissement*>(m)->Nom.Affecter("NOM " + N(i));
    static_cast<Etablissement*>(m)->Code.Affecter("autre");
}
void EchantillonRegime(int i, void* m) {
    auto& r = *static_cast<RegimeEleve*>(m);
    r.Libelle.Affecter("r\xE9gime " + N(i));
    r.Genre = uint8_t(i % 4);
    r.Internat = uint8_t(i % 2);
}
void DoublonRegime(int i, void* m) { static_cast<RegimeEleve*>(m)->Libelle.Affecter("R\xC9GIME " + N(i)); }
// Genre goes 1, 2, 0, and Libelle2 has a text of its own, so the two labels of a record cannot be
// taken for each other.
void EchantillonFiliere(int i, void* m) {
    auto& r = *static_cast<Filiere*>(m);
    r.Genre = uint8_t(i % 3);
    r.Libelle.Affecter("fili\xE8re " + N(i));
    r.Libelle2.Affecter("second " + N(i));
    r.Drapeau = 1;
}
void DoublonFiliere(int i, void* m) {
    EchantillonFiliere(i, m);
    static_cast<Filiere*>(m)->Libelle.Affecter("FILI\xC8RE " + N(i));
}
void EchantillonMef(int i, void* m) {
    auto& r = *static_cast<Mef*>(m);
    r.CodeFormation.Affecter("f" + N(i));
    r.CodeSpecialite.Affecter("s" + N(i));
    r.Libelle.Affecter("module " + N(i));
}
// All three texts change case together: "F1", "S1" and "MODULE 1" against "f1", "s1" and "module
// 1". The record is meant to be refused whichever of them the key is built from.
void DoublonMef(int i, void* m) {
    auto& r = *static_cast<Mef*>(m);
    r.CodeFormation.Affecter("F" + N(i));
    r.CodeSpecialite.Affecter("S" + N(i));
    r.Libelle.Affecter("MODULE " + N(i));
}
// Destinataire goes 2, 3, 1 and never takes 0.
void EchantillonSMSType(int i, void* m) {
    auto& r = *static_cast<SMSType*>(m);
    r.Libelle.Affecter("sms " + N(i));
    r.Texte.Affecter(std::string(150, char('a' + i)));
    r.Destinataire = uint8_t(1 + i % 3);
    r.GenreInfo = uint8_t(i % 2);
}
void DoublonSMSType(int i, void* m) {
    EchantillonSMSType(i, m);
    static_cast<SMSType*>(m)->Libelle.Affecter("SMS " + N(i));
}
// The bank of appraisals: names and texts unique whatever their case.
void EchantillonFamilleGenerique(int i, void* m) {
    auto& r = *static_cast<FamilleGenerique*>(m);
    r.Categorie = uint8_t(i % 11);
    r.Nom.Affecter("famille " + N(i));
}
// The category is kept, so the two equal names stand in the same one.
void DoublonFamilleGenerique(int i, void* m) {
    EchantillonFamilleGenerique(i, m);
    static_cast<FamilleGenerique*>(m)->Nom.Affecter("FAMILLE " + N(i));
}
// The text is 207 characters long for a one-digit i, and the samples differ only in the seventh.
// The length is part of the key's test: the duplicate repeats the 200 dots so that case is the
// only difference.
void EchantillonAppreciationGenerique(int i, void* m) {
    static_cast<AppreciationGenerique*>(m)->Texte.Affecter("texte " + N(i) + std::string(200, '.'));
}
void DoublonAppreciationGenerique(int i, void* m) {
    static_cast<AppreciationGenerique*>(m)->Texte.Affecter("TEXTE " + N(i) + std::string(200, '.'));
}
// Dispense is set on sample 2 alone, while CauseSante is set on the odd ones, so the two flags are
// never on together and an exchange of them would show.
void EchantillonMotifAbsence(int i, void* m) {
    auto& r = *static_cast<MotifAbsence*>(m);
    r.Code.Affecter("m" + N(i));
    r.Libelle.Affecter("motif " + N(i));
    r.Couleur = uint32_t(0x10203 * i);
    r.CauseSante = uint8_t(i % 2);
    r.Recevable = 1;
    r.Dispense = uint8_t(i == 2);
}
void DoublonMotifAbsence(int i, void* m) {
    EchantillonMotifAbsence(i, m);
    static_cast<MotifAbsence*>(m)->Libelle.Affecter("MOTIF " + N(i));
}
void EchantillonMotifRetard(int i, void* m) {
    auto& r = *static_cast<MotifRetard*>(m);
    r.Code.Affecter("r" + N(i));
    r.Libelle.Affecter("retard " + N(i));
    r.Couleur = uint32_t(0x30201 * i);
}
void DoublonMotifRetard(int i, void* m) {
    EchantillonMotifRetard(i, m);
    static_cast<MotifRetard*>(m)->Libelle.Affecter("RETARD " + N(i));
}
// Transcript templates: the name unique without case, every option byte kept.
void EchantillonMaquetteReleve(int i, void* m) {
    auto& r = *static_cast<MaquetteReleve*>(m);
    r.Nom.Affecter("relev\xE9 " + N(i));
    r.AfficherAbsences = uint8_t(i % 2);
    r.OrientationPortrait = uint8_t(i == 2 ? 200 : 1);
}
void DoublonMaquetteReleve(int i, void* m) {
    EchantillonMaquetteReleve(i, m);
    static_cast<MaquetteReleve*>(m)->Nom.Affecter("RELEV\xC9 " + N(i));
}
void EchantillonNaturePunition(int i, void* m) {
    auto& r = *static_cast<NaturePunition*>(m);
    r.Nom.Affecter("nature " + N(i));
    r.Genre = uint8_t(i % 5);
}
void DoublonNaturePunition(int i, void* m) {
    EchantillonNaturePunition(i, m);
    static_cast<NaturePunition*>(m)->Nom.Affecter("NATURE " + N(i));
}
void EchantillonLieuDossier(int i, void* m) { static_cast<LieuDossier*>(m)->Nom.Affecter("lieu " + N(i)); }
void DoublonLieuDossier(int i, void* m) { static_cast<LieuDossier*>(m)->Nom.Affecter("LIEU " + N(i)); }
// The three place and duration fields get values that differ from one another, 41, 1 and 2 for
// sample 1, and so do the three dates and the three texts. Two fields crossed in one direction of
// the conversion then change the bytes.
void EchantillonPunition(int i, void* m) {
    auto& r = *static_cast<Punition*>(m);
    r.DateDemande = 46300.0 + i;
    r.Circonstance.Affecter("circonstance " + N(i));
    r.CommentaireDemande.Affecter("demande " + N(i));
    r.Commentaire.Affecter("commentaire " + N(i));
    r.DateExecution = 46310.0 + i;
    r.DateReport = 46311.0 + i;
    r.Etat = uint8_t(i % 3);
    r.CourrierEnvoye = 1;
    r.PlaceExclusion = 40 + i;
    r.Duree = i;
    r.PlaceExecution = i + 1;
}
void EchantillonDepartement(int i, void* m) {
    auto& r = *static_cast<Departement*>(m);
    r.Code.Affecter("d" + N(i));
    r.Libelle.Affecter("d\xE9partement " + N(i));
}
// Only the code is set, so it clashes without any help from the label.
void DoublonDepartement(int i, void* m) { static_cast<Departement*>(m)->Code.Affecter("D" + N(i)); }
// Odd samples lie in department 1 and even ones have 0, which covers both a place with a
// department and one without. PreparerLieux creates one department and one country, so 1 is the
// only number that can be named.
void EchantillonLieu(int i, void* m) {
    auto& r = *static_cast<Lieu*>(m);
    r.Departement = uint32_t(i % 2);
    r.Pays = 1;
    r.Libelle.Affecter("lieu " + N(i));
}
// Department and country stay as initialised, so for sample 1 they differ from the original and
// the label alone has to cause the refusal.
void DoublonLieu(int i, void* m) { static_cast<Lieu*>(m)->Libelle.Affecter("LIEU " + N(i)); }
// The department and the country the places lie in.
void PreparerLieux() {
    DepartementsDefinirTable();
    PaysDefinirTable();
    CreerDepartement("69", "Rh\xF4ne");
    // The literal is cut in two after the escape because a hexadecimal escape takes every hex
    // digit that follows: without the cut, the a of "aise" would be read as part of it.
    CreerPays("100", "France", "Fran\xE7" "aise");
}
// The date carries a half, noon of the day, so that rounding to whole days in either conversion
// would be noticed.
void EchantillonInformation(int i, void* m) {
    auto& r = *static_cast<InformationBase*>(m);
    r.Genre = uint8_t(i % 8);
    r.Texte.Affecter(N(i * 11));
    r.Date = 46000.5 + i;
}
void EchantillonSituation(int i, void* m) {
    auto& r = *static_cast<Situation*>(m);
    r.Code.Affecter(N(i));
    r.Libelle.Affecter("situation " + N(i));
}
void DoublonSituation(int i, void* m) {
    EchantillonSituation(i, m);
    static_cast<Situation*>(m)->Libelle.Affecter("SITUATION " + N(i));
}
void EchantillonSurMatiere(int i, void* m) { static_cast<SurMatiere*>(m)->Libelle.Affecter("groupe " + N(i)); }
void DoublonSurMatiere(int i, void* m) { static_cast<SurMatiere*>(m)->Libelle.Affecter("GROUPE " + N(i)); }

// Neighbouring samples overlap, 46001 to 46011 and 46002 to 46012, and are still accepted as
// distinct records; their names are what sets them apart.
void EchantillonPeriode(int i, void* m) {
    auto& r = *static_cast<Periode*>(m);
    r.Nom.Affecter("p\xE9riode " + N(i));
    r.Libre = 1;
    r.DateDebut = 46000 + i;
    r.DateFin = 46010 + i;
}
void DoublonPeriode(int i, void* m) { static_cast<Periode*>(m)->Nom.Affecter("P\xC9RIODE " + N(i)); }
// NombrePlaces is 2 * i - 3, so sample 1 has -1 and the next ones 1 and 3. A signed field read as
// unsigned or narrowed would show up on the first sample.
void EchantillonSequence(int i, void* m) {
    auto& r = *static_cast<Sequence*>(m);
    r.Code.Affecter("q" + N(i));
    r.PremierePlace = i;
    r.NombrePlaces = 2 * i - 3;
}
void DoublonSequence(int i, void* m) { static_cast<Sequence*>(m)->Code.Affecter("Q" + N(i)); }
// Hours are fractions of a day with a written form beside them: sample 1 runs from 8/24 to 9/24
// and is labelled "08:00" and "09:00". The fractions are not exact in binary, so they have to be
// copied as they are.
void EchantillonSequenceAbsence(int i, void* m) {
    auto& r = *static_cast<SequenceAbsence*>(m);
    r.Code.Affecter("M" + N(i));
    r.HeureDebut = (7.0 + i) / 24;
    r.HeureFin = (8.0 + i) / 24;
    r.LibelleDebut.Affecter("0" + N(7 + i) + ":00");
    r.LibelleFin.Affecter("0" + N(8 + i) + ":00");
    r.Genre = uint8_t(i % 3);
}
void DoublonSequenceAbsence(int i, void* m) { static_cast<SequenceAbsence*>(m)->Code.Affecter("m" + N(i)); }
// The two numbers add up to 7, so they are never equal and both stay between 1 and 6, the records
// that PreparerGroupesClasses creates.
void EchantillonGroupeClasse(int i, void* m) {
    auto& r = *static_cast<RelationGroupeClasse*>(m);
    r.A = uint32_t(i);
    r.B = uint32_t(7 - i);
}
void DoublonGroupeClasse(int i, void* m) { EchantillonGroupeClasse(i, m); }
// Six groups and six classes for the links to name.
void PreparerGroupesClasses() {
    TableGroupesInternet = VoisineDeUnite(UniteGroupes);
    TableClassesInternet = TableVoisineClasses();
    UniteGroupes().DefinirTable();
    UniteClasses().DefinirTable();
    for (int k = 1; k <= 6; ++k) {
        GroupesCreer("g" + N(k));
        CreerClasse("c" + N(k));
    }
}
// The label repeats every second sample, "discipline 1" for samples 1 and 3, and the creations
// must still succeed: two disciplines may share a label as long as their codes differ.
void EchantillonDiscipline(int i, void* m) {
    auto& r = *static_cast<Discipline*>(m);
    r.Code.Affecter("c" + N(i));
    r.Libelle.Affecter("discipline " + N(i % 2));
}
void DoublonDiscipline(int i, void* m) { static_cast<Discipline*>(m)->Code.Affecter("C" + N(i)); }
void EchantillonAgent(int i, void* m) {
    auto& r = *static_cast<Agent*>(m);
    r.Nom.Affecter("agent " + N(i));
    r.Prenoms.Affecter("p");
    r.AutorisationSanction = uint8_t(i % 2);
}
// Name and first name are both repeated in capitals, so the pair collides as a whole.
void DoublonAgent(int i, void* m) {
    auto& r = *static_cast<Agent*>(m);
    r.Nom.Affecter("AGENT " + N(i));
    r.Prenoms.Affecter("P");
}
// The links share discipline 1 and differ by the agent. The sample serves as its own duplicate in
// kProfils, since creating the same pair a second time is the clash.
void EchantillonLienAgent(int i, void* m) {
    auto& r = *static_cast<RelationAgentDiscipline*>(m);
    r.Agent = uint32_t(i);
    r.Discipline = 1;
}
// The staff members and the discipline the links name.
void PreparerLiensAgents() {
    AgentsDefinirTable();
    DisciplinesDefinirTable();
    for (int i = 1; i <= 6; ++i) CreerAgent("agent " + N(i), "");
    Discipline d;
    DisciplinesInitialiserEnregistrement(d);
    d.Code.Affecter("ANG");
    UniteDisciplines().Creer(&d, 0);
}

// The login is stored coded, while the duplicate codes the same clear text a second time. The
// second e-mail slot is filled and the first left as initialised, so the position within the array
// is tested as well.
void EchantillonInfosProf(int i, void* m) {
    auto& r = *static_cast<InfosProfesseur*>(m);
    r.LoginCrypte.Affecter(TLogin::Coder("login" + N(i), ""));
    r.Ville.Affecter("ville " + N(i));
    r.Emails[1].Adresse.Affecter("a" + N(i) + "@b.fr");
    r.Emails[1].Drapeaux = uint8_t(i);
}
// The same clear login, coded again.
void DoublonInfosProf(int i, void* m) { static_cast<InfosProfesseur*>(m)->LoginCrypte.Affecter(TLogin::Coder("login" + N(i), "")); }
void EchantillonProfesseur(int i, void* m) {
    auto& r = *static_cast<Professeur*>(m);
    r.Nom.Affecter("prof " + N(i));
    r.Prenom.Affecter("p");
    r.NumeroGeneration = uint32_t(i);
    r.Historique = uint8_t(i % 2);
}
// Both the name and the first name change case; NumeroGeneration and Historique stay as
// initialised.
void DoublonProfesseur(int i, void* m) {
    auto& r = *static_cast<Professeur*>(m);
    r.Nom.Affecter("PROF " + N(i));
    r.Prenom.Affecter("P");
}
// Guardians: distinct names and passwords of their own (a load gives a random one to a guardian
// without), so that a load then a save gives the same bytes.
void EchantillonResponsables(int i, void* m) {
    auto& r = *static_cast<Responsables*>(m);
    for (int g = 0; g < 2; ++g) {
        r.R[g].Nom.Affecter("nom " + std::to_string(i) + "-" + std::to_string(g));
        r.R[g].MotDePasse.Affecter(TMotDePasse::Coder("MDP" + std::to_string(i * 2 + g), "").substr(0, 16));
        r.R[g].Extrait = 1;
    }
    r.NumeroGEP = uint32_t(i);
}
void EchantillonOrientation(int i, void* m) {
    auto& r = *static_cast<OrientationEleve*>(m);
    r.TypeOrientation = uint8_t(1 + i % 6);
    r.Rang = uint32_t(i);
    r.Avis = uint8_t(i % 5);
}
// Avis becomes 0x80, out of the 0 to 4 that the samples use, and the record must still be refused.
void DoublonOrientation(int i, void* m) {
    EchantillonOrientation(i, m);
    static_cast<OrientationEleve*>(m)->Avis = 0x80;
}
// The period links and the module links: six records in each table they name.
void Six(TUniteTable& u, void (*echantillon)(int, void*), int nombre) {
    if (!u.Table()) u.DefinirTable();
    for (int k = 1; k <= nombre; ++k) {
        // A new zeroed buffer for each record, so nothing of the previous one is carried over.
        std::vector<uint8_t> m(u.Description().TailleMemoire);
        u.InitialiserEnregistrement(m.data());
        if (echantillon) echantillon(k, m.data());
        u.Creer(m.data(), u.Commande(1, 0));
    }
}
// The coefficient is 256 * i, which keeps within 16 bits up to sample 6 (1536). Reserve32 takes
// values above 16 bits, 0x10000 for sample 1, so a conversion that kept only its low half would
// write 0.
void EchantillonLienPeriodeService(int i, void* m) {
    auto& r = *static_cast<RelationPeriodeService*>(m);
    r.Service = uint32_t(i);
    r.Periode = uint32_t(i);
    r.AvecBonus = uint8_t(i % 2);
    r.CoefficientService = int16_t(256 * i);
    r.ArrondiMoyenneClasse = uint8_t(i);
    r.Reserve32 = uint32_t(0x10000 * i);
}
void PreparerLiensPeriodeClasse() {
    Six(UnitePeriodes(), EchantillonPeriode);
    Six(UniteClasses(), EchantillonClasse);
}
// Unlike the period-service sample, the coefficient here is 256 + i, 257 for sample 1, so both of
// its bytes are non-zero and an exchange of them would be seen.
void EchantillonLienPeriodeClasse(int i, void* m) {
    auto& r = *static_cast<RelationPeriodeClasse*>(m);
    r.Classe = uint32_t(i);
    r.Periode = uint32_t(i);
    r.Coefficient = int16_t(256 + i);
    r.ClotureNote = uint8_t(i % 2);
    r.DateClotureVS = 46000 + i;
}
void PreparerLiensPeriodeService() {
    Six(UnitePeriodes(), EchantillonPeriode);
    Six(UniteServices(), EchantillonService);
}
// A bonus names a period-service link and not a service, so those links are the records needed
// beside the pupils.
void PreparerBonus() {
    Six(UniteEleves(), EchantillonEleve);
    Six(UniteRelationsPeriodeService(), EchantillonLienPeriodeService);
}
void EchantillonBonus(int i, void* m) {
    auto& r = *static_cast<RelationEleveService*>(m);
    r.Eleve = uint32_t(i);
    r.RelationService = uint32_t(i);
    r.Bonus = int16_t(100 * i);
}
// The homework records are created without a sample function: the links need them to exist, not to
// hold anything. The unit is reached through its tag and dereferenced at once, so .DEV has to be a
// registered tag.
void PreparerLiensDevoirs() {
    PreparerLiensPeriodeService();
    Six(*UniteParTag(".DEV"), nullptr);
}
// The main period counts down from 6 while the second goes 1, 2, 0. Sample 3 thus covers a link
// without a second period.
void EchantillonLienDevoir(int i, void* m) {
    auto& r = *static_cast<RelationDevoirService*>(m);
    r.Devoir = uint32_t(i);
    r.Service = uint32_t(i);
    r.PeriodePrincipale = uint32_t(7 - i);
    r.PeriodeSecondaire = uint32_t(i % 3);
}
void PreparerLiensClasseMef() {
    Six(UniteClasses(), EchantillonClasse);
    Six(UniteMefs(), EchantillonMef);
}
// Class i goes with module 7 - i, so the two references differ in every sample.
void EchantillonLienClasseMef(int i, void* m) {
    auto& r = *static_cast<RelationClasseMef*>(m);
    r.Classe = uint32_t(i);
    r.Mef = uint32_t(7 - i);
}
void PreparerLiensMatiereMef() {
    Six(UniteMatieres(), EchantillonMatiere);
    Six(UniteMefs(), EchantillonMef);
}
// The links share module 1 and differ by subject, so one module with several subjects has to be
// accepted.
void EchantillonLienMatiereMef(int i, void* m) {
    auto& r = *static_cast<RelationMatiereMef*>(m);
    r.Matiere = uint32_t(i);
    r.Mef = 1;
    r.Valeur = uint8_t(i);
}

// The school exams, and their subjects between six exams and six reference subjects.
void EchantillonExamen(int i, void* m) {
    auto& r = *static_cast<ExamenScolaire*>(m);
    r.Nom.Affecter("SC " + std::to_string(i));
    r.Serie.Affecter("s\xE9rie " + std::to_string(i));
    r.NomLong.Affecter("coll\xE8ge " + std::to_string(i) + " ");
    r.LibelleOption.Affecter("option " + std::to_string(i));
}
// The series is changed, so the same name in small letters is enough for a refusal.
void DoublonExamen(int i, void* m) {
    EchantillonExamen(i, m);
    auto& r = *static_cast<ExamenScolaire*>(m);
    r.Nom.Affecter("sc " + std::to_string(i));
    r.Serie.Affecter("autre");
}
void PreparerExamens() {
    Six(UniteExamensScolaires(), EchantillonExamen);
    Six(UniteMetaMatieres(), EchantillonMetaMatiere);
}
// The two flags run through their four combinations over samples 1 to 4: Facultative alone,
// HorsTotal alone, both, neither. The coefficient of sample 1 is 0x100 + 50, that is 306, which
// needs both bytes of a 16-bit value.
void EchantillonLienExamen(int i, void* m) {
    auto& r = *static_cast<RelationExamenMetaMatiere*>(m);
    r.Examen = uint32_t(i);
    r.MetaMatiere = uint32_t(7 - i);
    r.Ordre = uint32_t(i);
    r.Code.Affecter(std::to_string(100 + i));
    r.Coefficient = TNote(0x100 * i + 50);
    r.Facultative = uint8_t(i % 2);
    r.HorsTotal = uint8_t(i / 2 % 2);
}
// The order is changed to 16 while the exam, the reference subject and the code are kept.
void DoublonLienExamen(int i, void* m) {
    EchantillonLienExamen(i, m);
    static_cast<RelationExamenMetaMatiere*>(m)->Ordre = 16;
}

// The memberships, options and meal absences: six pupils, classes and subjects to name.
void PreparerEleves() { Six(UniteEleves(), EchantillonEleve); }
// Pupil i joins class i, so six of each cover the samples.
void PreparerInscriptions() {
    Six(UniteEleves(), EchantillonEleve);
    Six(UniteClasses(), EchantillonClasse);
}
void PreparerOptions() {
    Six(UniteEleves(), EchantillonEleve);
    Six(UniteMatieres(), EchantillonMatiere);
}
void EchantillonInscription(int i, void* m) {
    auto& r = *static_cast<RelationClasseEleve*>(m);
    r.Classe = uint32_t(i);
    r.Eleve = uint32_t(i);
    r.DateDebut = 46000 + i;
    r.DateFin = 46100 + i;
}
// The start moves back to 45000, so the duplicate covers the sample's dates and more: 45000 to
// 46101 against 46001 to 46101.
void DoublonInscription(int i, void* m) {
    EchantillonInscription(i, m);
    static_cast<RelationClasseEleve*>(m)->DateDebut = 45000;
}
void EchantillonOption(int i, void* m) {
    auto& r = *static_cast<RelationMatiereEleve*>(m);
    r.Annee = uint8_t(i % 2);
    r.Matiere = uint32_t(i);
    r.Eleve = uint32_t(i);
    r.Rang = i;
}
// The rank becomes 20 + i, away from the ranks 1 to 5 of the samples, while year, subject and
// pupil are kept.
void DoublonOption(int i, void* m) {
    EchantillonOption(i, m);
    static_cast<RelationMatiereEleve*>(m)->Rang = 20 + i;
}
void EchantillonRepas(int i, void* m) {
    auto& r = *static_cast<AbsenceRepas*>(m);
    r.Eleve = uint32_t(i);
    r.Date = 46000 + i;
    r.Repas = uint8_t(1 + i % 3);
    r.Regle = uint8_t(i % 2);
    r.DateEcheance = 46200 + i;
    r.Selection = 1;
    r.SelectionSMS = uint8_t(i % 2);
}
// The meal is changed to 3 and the clash must remain. The tests call this with 1 and 3, whose
// samples have meals 2 and 1, so the value really changes; with 2 or 5 it would already be 3.
void DoublonRepas(int i, void* m) {
    EchantillonRepas(i, m);
    static_cast<AbsenceRepas*>(m)->Repas = 3;
}
// Place is 101 for sample 1 and Duree is i, so the two numbers cannot be mistaken for each other.
void EchantillonRetard(int i, void* m) {
    auto& r = *static_cast<Retard*>(m);
    r.Eleve = uint32_t(i);
    r.Place = uint32_t(100 + i);
    r.Regle = uint8_t(i % 2);
    r.DateEcheance = 46200 + i;
    r.Selection = 1;
    r.SelectionSMS = uint8_t(i % 2);
    r.CodeEtablissement.Affecter("075000" + N(i));
    r.Duree = i;
}
// The bounds have exact binary fractions: 0.375 of a day is nine in the morning and 0.5 is noon.
void EchantillonAbsenceFormatGEP(int i, void* m) {
    auto& r = *static_cast<AbsenceFormatGEP*>(m);
    r.Eleve = uint32_t(i);
    r.Genre = uint8_t(i % 2);
    r.Debut = 46200 + i + 0.375;
    r.Fin = 46200 + i + 0.5;
    // Only the field that goes with the kind is filled, half-days for an absence and a negative
    // value for the other kind; the unused one stays as initialised. Genre alternates between 1
    // and 0.
    if (r.Genre == kGenreGEPAbsence)
        r.DemiJournees = 0.5f * float(i);
    else
        r.ValeurRetard = -i;
}
void DoublonRetard(int i, void* m) {
    EchantillonRetard(i, m);
    static_cast<Retard*>(m)->Duree = 99;
}
void EchantillonNatureSanction(int i, void* m) {
    auto& r = *static_cast<NatureSanction*>(m);
    r.Libelle.Affecter("nature " + N(i));
    r.Genre = uint8_t(i % 5);
}
void DoublonNatureSanction(int i, void* m) {
    EchantillonNatureSanction(i, m);
    static_cast<NatureSanction*>(m)->Libelle.Affecter("NATURE " + N(i));
}
// The pupil files' objects, the files, their elements, the follow-up actions, the teachers' absences.
void EchantillonObjetDossier(int i, void* m) {
    auto& r = *static_cast<ObjetDossier*>(m);
    r.Categorie = uint8_t(i % 4);
    r.Libelle.Affecter("objet " + N(i));
    r.OuvreDossier = uint8_t(i % 2);
    r.Couleur = 0x102030u * uint32_t(i);
}
// The colour is set to 1, which no sample has, so the category and the label are left to cause the
// clash.
void DoublonObjetDossier(int i, void* m) {
    EchantillonObjetDossier(i, m);
    static_cast<ObjetDossier*>(m)->Libelle.Affecter("OBJET " + N(i));
    static_cast<ObjetDossier*>(m)->Couleur = 1;
}
// Web is always the opposite of Deplie, 0 and 1 for sample 1, so neither flag can be read in place
// of the other unnoticed.
void EchantillonDossier(int i, void* m) {
    auto& r = *static_cast<Dossier*>(m);
    r.Categorie = uint8_t(i % 4);
    r.Date = 46000.5 + i;
    r.Commentaire.Affecter("dossier " + N(i));
    r.Deplie = uint8_t(i % 2);
    r.Web = uint8_t((i + 1) % 2);
}
void EchantillonElementDossier(int i, void* m) {
    auto& r = *static_cast<ElementDossier*>(m);
    r.Genre = uint8_t(i % 6);
    r.Web = uint8_t(i % 2);
}
void EchantillonActionDeSuivi(int i, void* m) {
    auto& r = *static_cast<ActionDeSuivi*>(m);
    r.Ordre = uint32_t(i);
    r.Code.Affecter("A" + N(i));
    r.Libelle.Affecter("action " + N(i));
    r.Envoi = uint8_t(i % 2);
}
void DoublonActionDeSuivi(int i, void* m) {
    EchantillonActionDeSuivi(i, m);
    static_cast<ActionDeSuivi*>(m)->Libelle.Affecter("ACTION " + N(i));
}
// Four places per absence, ten apart: 10 to 13, then 20 to 23. The ranges stay clear of one
// another.
void EchantillonAbsenceProfesseur(int i, void* m) {
    auto& r = *static_cast<AbsenceProfesseur*>(m);
    r.PremierePlace = 10 * i;
    r.DernierePlace = 10 * i + 3;
}
// Same first place and a later last one, 10 to 17 for sample 1, which still ends before sample 2
// starts at 20.
void DoublonAbsenceProfesseur(int i, void* m) {
    EchantillonAbsenceProfesseur(i, m);
    static_cast<AbsenceProfesseur*>(m)->DernierePlace = 10 * i + 7;
}

void EchantillonCommunication(int i, void* m) {
    auto& r = *static_cast<Communication*>(m);
    r.Date = 46000 + i + 0.25;
    r.Nom.Affecter("appel " + N(i));
    r.Texte.Affecter("texte " + N(i));
    r.Drapeau = uint8_t(i % 2);
}

// Families, their sub-families and links: six families of classes, each with one sub-family, and
// six classes to link.
void EchantillonFamille(int i, void* m) {
    auto& r = *static_cast<Famille*>(m);
    r.Nom.Affecter("famille " + std::to_string(i));
    r.Genre = kFamilleClasses;
}
void DoublonFamille(int i, void* m) {
    EchantillonFamille(i, m);
    static_cast<Famille*>(m)->Nom.Affecter("FAMILLE " + std::to_string(i));
}
// Sub-family i belongs to family i. PreparerLiensFamille relies on this: a link that names family
// i and sub-family i then names a pair that belongs together.
void EchantillonSousFamille(int i, void* m) {
    auto& r = *static_cast<SousFamille*>(m);
    r.Famille = uint32_t(i);
    r.Nom.Affecter("rubrique " + std::to_string(i));
}
void DoublonSousFamille(int i, void* m) {
    EchantillonSousFamille(i, m);
    static_cast<SousFamille*>(m)->Nom.Affecter("RUBRIQUE " + std::to_string(i));
}
void PreparerSousFamilles() { Six(UniteFamilles(), EchantillonFamille); }
// Families come before their sub-families, since the latter refer to them by number.
void PreparerLiensFamille() {
    Six(UniteFamilles(), EchantillonFamille);
    Six(UniteSousFamilles(), EchantillonSousFamille);
    Six(UniteClasses(), EchantillonClasse);
}
void EchantillonLienFamille(int i, void* m) {
    auto& r = *static_cast<RelationFamille*>(m);
    r.Famille = uint32_t(i);
    r.SousFamille = uint32_t(i);
    r.Element = uint32_t(i);
}
// The four address lines hold both their index and i, "ligne 2 1" for the third line of sample 1,
// so a line written to the wrong slot can be told from the others.
void EchantillonEntreprise(int i, void* m) {
    auto& r = *static_cast<Entreprise*>(m);
    r.RaisonSociale.Affecter("entreprise " + std::to_string(i));
    for (int k = 0; k < 4; ++k) r.Adresse[k].Affecter("ligne " + std::to_string(k) + " " + std::to_string(i));
    r.CodePostal.Affecter("6900" + std::to_string(i));
    r.Ville.Affecter("Lyon");
    r.Pays = uint32_t(i);
}
// Login and password are coded from clear texts that differ with i, then cut to 36 and 16
// characters before being stored.
void EchantillonMaitre(int i, void* m) {
    auto& r = *static_cast<MaitreDeStage*>(m);
    r.Nom.Affecter("ma\xEEtre " + std::to_string(i));
    r.Prenoms.Affecter("p");
    r.Email.Affecter("m" + std::to_string(i) + "@exemple.fr");
    r.DestinataireEmail = 1;
    r.TelFixe.Affecter("01020304" + std::to_string(i));
    r.SMSAutorise = uint8_t(i % 2);
    r.DestBulletin = 1;
    r.DestCourrier = uint8_t(i % 2);
    r.LoginCrypte.Affecter(TLogin::Coder("LOGIN" + std::to_string(i), "").substr(0, 36));
    r.MotDePasse.Affecter(TMotDePasse::Coder("MDP" + std::to_string(i), "").substr(0, 16));
    r.MotDePasseMasque = uint8_t(i % 2);
}
// The login and the password are those of the sample too; only the name and the first name change
// case, with 0xEE becoming 0xCE.
void DoublonMaitre(int i, void* m) {
    EchantillonMaitre(i, m);
    static_cast<MaitreDeStage*>(m)->Nom.Affecter("MA\xCETRE " + std::to_string(i));
    static_cast<MaitreDeStage*>(m)->Prenoms.Affecter("P");
}

// A pupil's contacts: pupil i's contact i; a second contact i of the same pupil clashes.
void EchantillonTelephone(int i, void* m) {
    auto& r = *static_cast<TelephoneEleve*>(m);
    r.Eleve = uint32_t(i);
    r.Numero = i;
    r.Nom.Affecter("contact " + std::to_string(i));
    r.Domicile.Affecter("010203040" + std::to_string(i));
    r.Bureau.Affecter("0607");
    r.SMSDomicile = uint8_t(i % 2);
    r.SMSBureau = 1;
}
void DoublonTelephone(int i, void* m) {
    EchantillonTelephone(i, m);
    static_cast<TelephoneEleve*>(m)->Nom.Affecter("autre");
}
// Staff details: the login is unique by its decoded value.
void EchantillonInfosAgent(int i, void* m) {
    auto& r = *static_cast<InfosAgent*>(m);
    for (int k = 0; k < 4; ++k) r.Adresse[k].Affecter("ligne " + std::to_string(k) + " " + std::to_string(i));
    r.CodePostal.Affecter("6900" + std::to_string(i));
    r.Ville.Affecter("Lyon");
    r.TelFixe.Affecter("0102");
    r.TelPort.Affecter("06070809" + std::to_string(i));
    r.SMSAutorise = uint8_t(i % 2);
    r.Email.Affecter("a" + std::to_string(i) + "@exemple.fr");
    r.EmailAutorise = 1;
    r.ExpediteursAutorises = 2;
    r.LoginCrypte.Affecter(TLogin::Coder("AGENT" + std::to_string(i), "").substr(0, 36));
    r.MotDePasse.Affecter(TMotDePasse::Coder("MDP" + std::to_string(i), "").substr(0, 16));
    r.MotDePasseMasque = uint8_t(i % 2);
}
// The same clear login is coded with another second argument, and the address and e-mail are kept
// from the sample.
void DoublonInfosAgent(int i, void* m) {
    EchantillonInfosAgent(i, m);
    static_cast<InfosAgent*>(m)->LoginCrypte.Affecter(TLogin::Coder("AGENT" + std::to_string(i), "cl\xE9").substr(0, 36));
}

// The footer slot and its value both depend on i: sample 1 writes 0x0102 in slot 1, sample 3
// writes 0x0306 in slot 3. The two bytes differ, so an exchange of them would be visible.
void EchantillonBulletin(int i, void* m) {
    auto& r = *static_cast<Bulletin*>(m);
    r.Nom.Affecter("modele " + std::to_string(i));
    r.ToleranceEvolution = uint32_t(10 * i);
    r.Pied[i % 7].DefinirPeriodes(uint16_t(0x0102 * i));
}
void DoublonBulletin(int i, void* m) {
    EchantillonBulletin(i, m);
    static_cast<Bulletin*>(m)->Nom.Affecter("MODELE " + std::to_string(i));
}
// Annual appraisals: one per pupil here, the level, meta-subject and service left empty.
void EchantillonAppreciationAnnuelle(int i, void* m) {
    auto& r = *static_cast<AppreciationAnnuelle*>(m);
    r.Eleve = uint32_t(i);
    r.Octet = uint8_t(200 + i);
    // The literal is split because the c of "ciation" is a hex digit and would otherwise be taken
    // into the escape before it.
    r.Texte.Affecter("appr\xE9" "ciation " + std::to_string(i));
}
void DoublonAppreciationAnnuelle(int i, void* m) {
    EchantillonAppreciationAnnuelle(i, m);
    static_cast<AppreciationAnnuelle*>(m)->Texte.Affecter("autre");
}
void EchantillonSimulation(int i, void* m) {
    auto& r = *static_cast<Simulation*>(m);
    r.Nom.Affecter("simulation " + std::to_string(i));
}
void DoublonSimulation(int i, void* m) { static_cast<Simulation*>(m)->Nom.Affecter("SIMULATION " + std::to_string(i)); }
void PreparerLiensSimulations() {
    Six(UniteClasses(), EchantillonClasse);
    Six(UniteSimulations(), EchantillonSimulation);
}
// Simulation i is paired with class 7 - i, both within the six records prepared.
void EchantillonLienSimulation(int i, void* m) {
    auto& r = *static_cast<RelationClasseSimulation*>(m);
    r.Simulation = uint32_t(i);
    r.Classe = uint32_t(7 - i);
}

// National-exam information: one per pupil.
void EchantillonInfosBrevet(int i, void* m) {
    auto& r = *static_cast<InfosBrevetEleve*>(m);
    r.Eleve = uint32_t(i);
    r.EvaluationA2 = uint8_t(i % 4);
    r.EvaluationB2I = uint8_t(i % 5);
    r.AvisBrevet = uint8_t(i % 3);
}
// The pupil alone is set, and that is enough for a second record to be refused.
void DoublonInfosBrevet(int i, void* m) { static_cast<InfosBrevetEleve*>(m)->Eleve = uint32_t(i); }
// Without a course: the references of another table would read as 0 after the round trip.
void EchantillonCahierDeTexte(int i, void* m) {
    auto& r = *static_cast<CahierDeTexte*>(m);
    r.Titre.Affecter("le\xE7on " + std::to_string(i));
    r.Semaines.Ajouter(i + 1);
    r.Publie = uint8_t(i % 2);
}
void EchantillonTravailAFaire(int i, void* m) {
    auto& r = *static_cast<TravailAFaire*>(m);
    r.Libelle.Affecter("exercice " + std::to_string(i));
    r.DateEcheance = 46000 + i;
    r.Genre = uint8_t(1 + i % 2);
}
void DoublonTravailAFaire(int i, void* m) {
    EchantillonTravailAFaire(i, m);
    static_cast<TravailAFaire*>(m)->Libelle.Affecter("EXERCICE " + std::to_string(i));
}

// The size is i shifted by 33 bits, 8589934592 bytes for sample 1, so a size cut to 32 bits would
// read as 0.
void EchantillonDocumentJoint(int i, void* m) {
    auto& r = *static_cast<DocumentJoint*>(m);
    r.Nature = uint8_t(i % 2);
    r.Libelle.Affecter("document " + std::to_string(i));
    r.Adresse.Affecter("/classe/" + std::to_string(i) + ".pdf");
    r.DateFichier = 46000 + i;
    r.Taille = uint64_t(i) << 33;
    r.Empreinte.Affecter(std::string(32, char('A' + i)));
}
// Built from sample i + 10, so that address, date, size and fingerprint all differ from those of
// sample i. Nature does not, as i and i + 10 have the same parity. The label is then set to that
// of sample i in capitals, which leaves it as the text that clashes.
void DoublonDocumentJoint(int i, void* m) {
    EchantillonDocumentJoint(i + 10, m);
    static_cast<DocumentJoint*>(m)->Libelle.Affecter("DOCUMENT " + std::to_string(i));
}
// A link's document must exist for the link to be read back.
void PreparerDocumentsJoints() {
    UniteDocumentsJoints().DefinirTable();
    for (int i = 1; i <= 5; ++i) CreerDocumentJoint(0, "", "document " + std::to_string(i), "", 0, 0, kNatureDocumentLien);
}
void EchantillonRelationDocumentJoint(int i, void* m) { static_cast<RelationDocumentJoint*>(m)->Document = uint32_t(i); }

void EchantillonOrientationReference(int i, void* m) {
    auto& r = *static_cast<Orientation*>(m);
    r.Code.Affecter("2GT" + N(i));
    r.Cycle = uint8_t(i % 3);
}
void DoublonOrientationReference(int i, void* m) {
    EchantillonOrientationReference(i, m);
    static_cast<Orientation*>(m)->Code.Affecter("2gt" + N(i));
}
void EchantillonNatureOrientation(int i, void* m) {
    auto& r = *static_cast<Nature*>(m);
    r.Libelle.Affecter("nature " + N(i));
    r.Rang = uint32_t(i);
}
void DoublonNatureOrientation(int i, void* m) {
    EchantillonNatureOrientation(i, m);
    static_cast<Nature*>(m)->Libelle.Affecter("NATURE " + N(i));
}
// The nature is 1 or 0 in turn, so a link without a nature is covered; the orientation is 1
// throughout.
void EchantillonLienOrientationNiveau(int i, void* m) {
    auto& r = *static_cast<RelationOrientationNiveau*>(m);
    r.Niveau = uint32_t(i);
    r.Orientation = 1;
    r.Nature = uint32_t(i % 2);
}
// The levels, the orientation and the nature the links name.
void PreparerLiensOrientationNiveau() {
    NiveauxDefinirTable();
    OrientationsDefinirTable();
    NaturesDefinirTable();
    for (int i = 1; i <= 6; ++i) NiveauxCreer("niv " + N(i), true);
    OrientationsCreer("2GT", 2);
    NaturesCreer("Passage");
}
// One cell of each array is changed at a place that moves with i, except in Largeurs, where the
// same cell receives i. The arrays must therefore be carried cell by cell and not as one repeated
// default.
void EchantillonModeleOrientation(int i, void* m) {
    auto& r = *static_cast<ModeleOrientation*>(m);
    r.Nom.Affecter("mod " + N(i));
    r.Ordres[i] = 15;
    r.Visibles[i + 1] = 0;
    r.Largeurs[14][9] = uint32_t(i);
}
void DoublonModeleOrientation(int i, void* m) {
    EchantillonModeleOrientation(i, m);
    static_cast<ModeleOrientation*>(m)->Nom.Affecter("MOD " + N(i));
}

void EchantillonZone(int i, void* m) {
    auto& r = *static_cast<Zone*>(m);
    r.Libelle.Affecter("zone " + N(i));
    r.Rang = uint32_t(i);
}
void DoublonZone(int i, void* m) {
    EchantillonZone(i, m);
    static_cast<Zone*>(m)->Libelle.Affecter("ZONE " + N(i));
}
void EchantillonLV1(int i, void* m) { static_cast<LV1*>(m)->Libelle.Affecter("lv " + N(i)); }
void DoublonLV1(int i, void* m) { static_cast<LV1*>(m)->Libelle.Affecter("LV " + N(i)); }
void EchantillonEtablissementAccueil(int i, void* m) {
    auto& r = *static_cast<EtablissementAccueil*>(m);
    r.Code.Affecter("069000" + N(i));
    r.Nom.Affecter("lycee " + N(i));
    r.Departement.Affecter("69");
    r.Ville.Affecter("ville " + N(i));
}
void EchantillonLienEtablissementLV1(int i, void* m) {
    auto& r = *static_cast<RelationEtablissementAccueilLV1*>(m);
    r.EtablissementAccueil = uint32_t(i);
    r.LV1 = 1;
}
void EchantillonLienOrientationEtablissement(int i, void* m) {
    auto& r = *static_cast<RelationOrientationEtablissementAccueil*>(m);
    r.Orientation = 1;
    r.EtablissementAccueil = uint32_t(i);
}
// The establishments, the language and the orientation the links name.
void PreparerLiensEtablissements() {
    EtablissementsAccueilDefinirTable();
    LV1sDefinirTable();
    OrientationsDefinirTable();
    for (int i = 1; i <= 6; ++i) EtablissementsAccueilCreer("069000" + N(i), "lycee " + N(i), "69", "Lyon");
    LV1sCreer("ANG");
    OrientationsCreer("2GT", 2);
}

void EchantillonSecteur(int i, void* m) {
    auto& r = *static_cast<SecteurDActivite*>(m);
    r.Libelle.Affecter("secteur " + N(i));
    r.Rang = uint32_t(i);
}
void DoublonSecteur(int i, void* m) {
    EchantillonSecteur(i, m);
    static_cast<SecteurDActivite*>(m)->Libelle.Affecter("SECTEUR " + N(i));
}
// Odd samples name sector 1 and even ones have 0, which covers a speciality without a sector.
void EchantillonSpecialite(int i, void* m) {
    auto& r = *static_cast<Specialite*>(m);
    r.Libelle.Affecter("spe " + N(i));
    r.Orientation = 1;
    r.Secteur = uint32_t(i % 2);
    r.Code.Affecter("C" + N(i));
}
void DoublonSpecialite(int i, void* m) {
    EchantillonSpecialite(i, m);
    static_cast<Specialite*>(m)->Libelle.Affecter("SPE " + N(i));
}
// The orientation and the sector the specialities name.
void PreparerSpecialites() {
    OrientationsDefinirTable();
    SecteursDActiviteDefinirTable();
    OrientationsCreer("2GT", 2);
    SecteursDActiviteCreer("Agricole");
}
// Libelle2 is the same in every sample and Libelle3 repeats i, so the three labels of an option
// are distinct and two options may share one of them.
void EchantillonOptionOrientation(int i, void* m) {
    auto& r = *static_cast<OptionOrientation*>(m);
    r.Libelle1.Affecter("opt " + N(i));
    r.Libelle2.Affecter("b");
    r.Libelle3.Affecter(N(i));
}
void DoublonOptionOrientation(int i, void* m) {
    EchantillonOptionOrientation(i, m);
    static_cast<OptionOrientation*>(m)->Libelle1.Affecter("OPT " + N(i));
}
void EchantillonLienSpecialiteOption(int i, void* m) {
    auto& r = *static_cast<RelationSpecialiteOption*>(m);
    r.Specialite = 1;
    r.Option = uint32_t(i);
}
void EchantillonLienSpecialiteEtablissement(int i, void* m) {
    auto& r = *static_cast<RelationSpecialiteEtablissementAccueil*>(m);
    r.Specialite = 1;
    r.EtablissementAccueil = uint32_t(i);
}
void EchantillonOffreOption(int i, void* m) {
    auto& r = *static_cast<RelationOptionEtablissementAccueil*>(m);
    r.RelationSpecialiteOption = 1;
    r.EtablissementAccueil = uint32_t(i);
}
// A speciality, options and the establishments the links name.
void PreparerLiensSpecialites() {
    PreparerSpecialites();
    PreparerLiensEtablissements();
    SpecialitesDefinirTable();
    OptionsDefinirTable();
    SpecialitesCreer("Sciences", 1);
    for (int i = 1; i <= 6; ++i) OptionsCreer("opt " + N(i), "", "");
}
// The same with the speciality-option link the establishments offer.
void PreparerOffresOptions() {
    PreparerLiensSpecialites();
    RelationsSpecialiteOptionDefinirTable();
    RelationsSpecialiteOptionCreer(1, 1);
}

// The text has a line break followed by 80 * i letters, so sample 1 is 86 characters long and
// sample 4 is 326. The break must come back as the same two characters.
void EchantillonCommentaireOrientation(int i, void* m) {
    auto& r = *static_cast<CommentaireOrientation*>(m);
    r.Texte.Affecter("avis\r\n" + std::string(size_t(i) * 80, char('a' + i)));
    r.Eleve = uint32_t(i);
}

// A table joins the suite by getting a row here, and each row runs through the six tests below. A
// null third column says that nothing but the Ident is unique. In rows that give the sample twice,
// the same record again is the duplicate, which suits links whose references make up the key.
const Profil kProfils[] = {
    {".TEL", EchantillonTelephone, DoublonTelephone, PreparerEleves},
    {".IFA", EchantillonInfosAgent, DoublonInfosAgent},
    {".FAM", EchantillonFamille, DoublonFamille},
    {".SFM", EchantillonSousFamille, DoublonSousFamille, PreparerSousFamilles},
    {".RFM", EchantillonLienFamille, EchantillonLienFamille, PreparerLiensFamille},
    {".ETR", EchantillonEntreprise, nullptr},
    {".MDS", EchantillonMaitre, DoublonMaitre},
    {".ADO", EchantillonActeur, DoublonActeur},
    {".FCT", EchantillonFonction, DoublonFonction},
    {".TLG", EchantillonPiece, nullptr},
    {".ENV", EchantillonCourrierEnvoye, nullptr, nullptr, nullptr, false, false, 4},
    {".SMS", EchantillonSMSEnvoye, DoublonSMSEnvoye},
    {".AUP", EchantillonProfil, DoublonProfil},
    {".ENU", EchantillonEnumeration, DoublonEnumeration},
    {".IEV", EchantillonEvenement, nullptr},
    {".IEC", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementClasse>,
     RendreRelations<UniteRelationsEvenementClasse>},
    {".IEG", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementGroupe>,
     RendreRelations<UniteRelationsEvenementGroupe>},
    {".IEP", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementProfesseur>,
     RendreRelations<UniteRelationsEvenementProfesseur>},
    {".IRC", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsInfoDiverseClasse>,
     RendreRelations<UniteRelationsInfoDiverseClasse>},
    {".ICA", EchantillonCategorie, DoublonCategorie},
    {".ILR", EchantillonChoix, DoublonChoix, PreparerChoix, RendreChoix},
    {".JFE", EchantillonJourFerie, DoublonJourFerie},
    {".CLA", EchantillonClasse, DoublonClasse},
    {".MAT", EchantillonMatiere, DoublonMatiere},
    {".CMM", EchantillonCorrespondance, DoublonCorrespondance},
    {".ELE", EchantillonEleve, DoublonEleve},
    {".NIV", EchantillonNiveau, DoublonNiveau},
    {".GRO", EchantillonGroupe, DoublonGroupe},
    {".MTM", EchantillonMetaMatiere, DoublonMetaMatiere},
    {".SSM", EchantillonSousMatiere, DoublonSousMatiere, PreparerServices, RendreServices},
    {".RNM", EchantillonLienNiveau, DoublonLienNiveau, PreparerServices, RendreServices},
    {".SER", EchantillonService, DoublonService, PreparerServices, RendreServices},
    {".RPM", EchantillonStatistiquesProf, DoublonStatistiquesProf, PreparerServices, RendreServices, true},
    {".RGE", EchantillonAppartenance, DoublonAppartenance, PreparerServices, RendreServices},
    {".CIV", EchantillonCivilite, DoublonCivilite},
    {".PAY", EchantillonPays, DoublonPays},
    {".ETA", EchantillonEtablissement, DoublonEtablissement},
    {".RGM", EchantillonRegime, DoublonRegime},
    {".FIL", EchantillonFiliere, DoublonFiliere},
    {".MEF", EchantillonMef, DoublonMef},
    {".STY", EchantillonSMSType, DoublonSMSType},
    {".FGN", EchantillonFamilleGenerique, DoublonFamilleGenerique},
    {".AGN", EchantillonAppreciationGenerique, DoublonAppreciationGenerique},
    {".MOS", EchantillonMotifAbsence, DoublonMotifAbsence},
    {".MOR", EchantillonMotifRetard, DoublonMotifRetard},
    {".NAP", EchantillonNaturePunition, DoublonNaturePunition},
    {".LDO", EchantillonLieuDossier, DoublonLieuDossier},
    {".PUN", EchantillonPunition, nullptr},
    {".BUL", EchantillonBulletin, DoublonBulletin},
    {".MRQ", EchantillonMaquetteReleve, DoublonMaquetteReleve},
    {".DEP", EchantillonDepartement, DoublonDepartement},
    {".LIE", EchantillonLieu, DoublonLieu, PreparerLieux},
    {".IBA", EchantillonInformation, nullptr, nullptr, nullptr, true},
    {".SIT", EchantillonSituation, DoublonSituation},
    {".SRM", EchantillonSurMatiere, DoublonSurMatiere},
    {".PER", EchantillonPeriode, DoublonPeriode},
    {".SEQ", EchantillonSequence, DoublonSequence},
    {".SAB", EchantillonSequenceAbsence, DoublonSequenceAbsence},
    {".RGC", EchantillonGroupeClasse, DoublonGroupeClasse, PreparerGroupesClasses},
    {".DSP", EchantillonDiscipline, DoublonDiscipline},
    {".AGE", EchantillonAgent, DoublonAgent},
    {".RAD", EchantillonLienAgent, EchantillonLienAgent, PreparerLiensAgents},
    {".IFP", EchantillonInfosProf, DoublonInfosProf},
    {".PRO", EchantillonProfesseur, DoublonProfesseur},
    {".REP", EchantillonResponsables, nullptr},
    {".ORE", EchantillonOrientation, DoublonOrientation},
    {".ORI", EchantillonOrientationReference, DoublonOrientationReference},
    {".NAT", EchantillonNatureOrientation, DoublonNatureOrientation},
    {".RON", EchantillonLienOrientationNiveau, EchantillonLienOrientationNiveau, PreparerLiensOrientationNiveau},
    {".MOO", EchantillonModeleOrientation, DoublonModeleOrientation},
    {".ZON", EchantillonZone, DoublonZone},
    {".LV1", EchantillonLV1, DoublonLV1},
    {".ETC", EchantillonEtablissementAccueil, nullptr},
    {".REL", EchantillonLienEtablissementLV1, EchantillonLienEtablissementLV1, PreparerLiensEtablissements},
    {".ROE", EchantillonLienOrientationEtablissement, EchantillonLienOrientationEtablissement, PreparerLiensEtablissements},
    {".SAC", EchantillonSecteur, DoublonSecteur},
    {".CMT", EchantillonCommentaireOrientation, nullptr, PreparerEleves},
    {".SPE", EchantillonSpecialite, DoublonSpecialite, PreparerSpecialites},
    {".OPT", EchantillonOptionOrientation, DoublonOptionOrientation},
    {".RSO", EchantillonLienSpecialiteOption, EchantillonLienSpecialiteOption, PreparerLiensSpecialites},
    {".RSE", EchantillonLienSpecialiteEtablissement, EchantillonLienSpecialiteEtablissement, PreparerLiensSpecialites},
    {".ROA", EchantillonOffreOption, EchantillonOffreOption, PreparerOffresOptions},
    {".RPC", EchantillonLienPeriodeClasse, EchantillonLienPeriodeClasse, PreparerLiensPeriodeClasse},
    {".RPS", EchantillonLienPeriodeService, EchantillonLienPeriodeService, PreparerLiensPeriodeService},
    {".RES", EchantillonBonus, EchantillonBonus, PreparerBonus, nullptr, false, true},
    {".RDS", EchantillonLienDevoir, EchantillonLienDevoir, PreparerLiensDevoirs},
    {".RCM", EchantillonLienClasseMef, EchantillonLienClasseMef, PreparerLiensClasseMef},
    {".RMM", EchantillonLienMatiereMef, EchantillonLienMatiereMef, PreparerLiensMatiereMef},
    {".RCE", EchantillonInscription, DoublonInscription, PreparerInscriptions},
    {".RME", EchantillonOption, DoublonOption, PreparerOptions},
    {".ABR", EchantillonRepas, DoublonRepas, PreparerEleves},
    {".RET", EchantillonRetard, DoublonRetard, PreparerEleves},
    {".NAS", EchantillonNatureSanction, DoublonNatureSanction},
    {".CMO", EchantillonCommunication, nullptr},
    {".ODO", EchantillonObjetDossier, DoublonObjetDossier},
    {".DOS", EchantillonDossier, nullptr},
    {".EDO", EchantillonElementDossier, nullptr},
    {".ADS", EchantillonActionDeSuivi, DoublonActionDeSuivi},
    {".ABP", EchantillonAbsenceProfesseur, DoublonAbsenceProfesseur},
    {".ABF", EchantillonAbsenceFormatGEP, nullptr, PreparerEleves},
    {".EXA", EchantillonExamen, DoublonExamen},
    {".REM", EchantillonLienExamen, DoublonLienExamen, PreparerExamens},
    {".APA", EchantillonAppreciationAnnuelle, DoublonAppreciationAnnuelle, PreparerEleves},
    {".SIM", EchantillonSimulation, DoublonSimulation},
    {".RCS", EchantillonLienSimulation, EchantillonLienSimulation, PreparerLiensSimulations},
    {".IBE", EchantillonInfosBrevet, DoublonInfosBrevet, PreparerEleves},
    {".CDC", EchantillonCahierDeTexte, nullptr},
    {".TAF", EchantillonTravailAFaire, DoublonTravailAFaire},
    {".DOJ", EchantillonDocumentJoint, DoublonDocumentJoint},
    {".RDT", EchantillonRelationDocumentJoint, nullptr, PreparerDocumentsJoints},
};

// Fixture for one table in a base of its own. Its member guard is built before SetUp and destroyed
// after TearDown, so the subscriptions return to their earlier value even when the profile has no
// Rendre.
class Conformite : public ::testing::TestWithParam<Profil> {
protected:
    // What the preparations replace of the services' subscriptions comes back after each table.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    // The order matters: the base exists before any table is defined in it, and the table under
    // test is defined before Preparer, whose helpers fill the neighbouring tables. A tag without a
    // unit stops here, and gtest then skips the test's body.
    void SetUp() override {
        essai::PreparerBase();
        u = UniteParTag(GetParam().Tag);
        ASSERT_NE(u, nullptr);
        u->DefinirTable();
        if (GetParam().Preparer) GetParam().Preparer();
    }
    // The reverse order of SetUp: the profile's globals are put back before the base is given
    // back. gtest runs this after a failed test as well.
    void TearDown() override {
        if (GetParam().Rendre) GetParam().Rendre();
        essai::RendreBase();
    }
    // The buffer is initialised by the unit before the sample function writes to it; the fields
    // that function leaves out then hold the unit's defaults and not bare zeros.
    std::vector<uint8_t> Echantillon(int i) {
        std::vector<uint8_t> m(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(m.data());
        GetParam().Echantillon(i, m.data());
        return m;
    }
    // A memory record starts with two 32-bit words, the file key and then the Ident. The unit's
    // buffer holds the record just created, so this is to be read right after Creer and before the
    // cursor moves.
    uint32_t IdentCourant() { return reinterpret_cast<uint32_t*>(u->Tampon())[1]; }
    // Set by SetUp and not owned; the units belong to the program.
    TUniteTable* u = nullptr;
};

// Tests the two conversions by themselves, with no record created. The comparison is between disk
// bytes, memory then disk, so a field that the disk layout does not carry cannot make the test
// fail.
TEST_P(Conformite, AllerRetourDisque) {
    const auto& d = u->Description();
    for (int i = 1; i <= 3; ++i) {
        auto m = Echantillon(i);
        // Nothing has allocated an Ident here, so one is written straight into the second word:
        // 1001 for sample 1.
        reinterpret_cast<uint32_t*>(m.data())[1] = 1000 + i;
        std::vector<uint8_t> disque(d.TailleDisque), disque2(d.TailleDisque);
        std::vector<uint8_t> relu(d.TailleMemoire);
        ASSERT_TRUE(u->ConvertirVersDisque(m.data(), disque.data(), 7, 1));
        EXPECT_EQ(LireU32(disque.data() + GetParam().DecalageIdentDisque), 1000u + i) << "Ident first on disk";
        // Writing to disk also changes the memory record it reads from: its first word takes the
        // key passed in.
        EXPECT_EQ(reinterpret_cast<int32_t*>(m.data())[0], 7) << "the file key given is taken";
        u->InitialiserEnregistrement(relu.data());
        // Another key, 9 instead of 7, shows that the key kept in memory comes from the call and
        // not from the disk record.
        ASSERT_TRUE(u->ConvertirDepuisDisque(disque.data(), relu.data(), 9, 0));
        EXPECT_EQ(reinterpret_cast<int32_t*>(relu.data())[0], 9);
        // The first disk record was made with key 7 and this one with key 9. Their equality below
        // also shows that the value of the key does not reach the disk bytes.
        u->ConvertirVersDisque(relu.data(), disque2.data(), 9, 1);
        EXPECT_EQ(disque, disque2);
        // A deletion converts nothing.
        std::vector<uint8_t> intact = relu;
        // The last argument is 2 here against 0 for the reading above. Key 55 must not be taken
        // either, as the whole record is compared, its header included.
        u->ConvertirDepuisDisque(disque.data(), relu.data(), 55, 2);
        EXPECT_EQ(relu, intact);
    }
}

// Follows the ident counter through creations, a deletion and a refusal. Command 1 creates and
// command 3 deletes, the latter acting on the record the cursor stands on.
TEST_P(Conformite, IdentsAllouesEtRendus) {
    for (int i = 1; i <= 3; ++i) {
        // The sample is a temporary, alive until the end of the full expression, so its buffer is
        // valid for the whole call to Creer.
        ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
        EXPECT_EQ(IdentCourant(), uint32_t(i));
    }
    // The cursor has to be on the record before Supprimer, which takes no record of its own.
    ASSERT_TRUE(u->TrouverParIdent(3));
    u->Supprimer(u->Commande(3, 0));
    EXPECT_FALSE(u->TrouverParIdent(3));
    ASSERT_TRUE(u->Creer(Echantillon(4).data(), u->Commande(1, 0)));
    EXPECT_EQ(IdentCourant(), 4u) << "a freed ident is never given again";
    if (GetParam().Doublon) {
        std::vector<uint8_t> m(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(m.data());
        // Sample 1 is still in the table, only record 3 having been deleted, so there is something
        // for the duplicate to clash with.
        GetParam().Doublon(1, m.data());
        EXPECT_FALSE(u->Creer(m.data(), u->Commande(1, 0)));
        EXPECT_EQ(u->Compteur(), 4u) << "a refused creation gives its ident back";
        // The counter fell back to 4 on the refusal, so the next Ident is 5 and not 6.
        ASSERT_TRUE(u->Creer(Echantillon(5).data(), u->Commande(1, 0)));
        EXPECT_EQ(IdentCourant(), 5u);
    }
    // Every operation must leave the command stack as it found it, the refused creation included.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// Checks the sequence of calls recorded by the journal for a creation, a modification, a deletion,
// another creation and, where the table has a duplicate, a refused creation.
TEST_P(Conformite, OrdreDuJournal) {
    essai::Journal journal;
    // Names the unit to be observed; it must be set before the first operation.
    essai::Journal::Observee = u;
    ASSERT_TRUE(u->Creer(Echantillon(1).data(), u->Commande(1, 0)));
    auto m = Echantillon(2);
    // Sample 2 is written over the record just created, on which the cursor still stands; the
    // deletion below removes that same record.
    ASSERT_TRUE(u->Modifier(m.data(), u->Commande(2, 0)));
    u->Supprimer(u->Commande(3, 0));
    ASSERT_TRUE(u->Creer(Echantillon(3).data(), u->Commande(1, 0)));
    if (GetParam().Doublon) {
        std::vector<uint8_t> d(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(d.data());
        // Duplicates sample 3 and not sample 1, since the first record has been modified and then
        // deleted.
        GetParam().Doublon(3, d.data());
        EXPECT_FALSE(u->Creer(d.data(), u->Commande(1, 0)));
    }
    // M stands for the marking of the base, left out for the tables whose creations do not mark
    // it.
    const std::string creation = GetParam().SansMarqueALaCreation ? "V1 S0/0:n1 D1 |" : "V1 S0/0:n1 M D1 |";
    // For an ordinary table with a duplicate the whole text is "V1 S0/0:n1 M D1 | V1 S1/0:n1 M D1
    // | V1 S2/0:n1 M D1 | V1 S0/0:n1 M D1 | V1 D1 |". The refused creation has V1 and D1 but
    // neither S nor M: it ends what it began, writes nothing and does not mark the base.
    const std::string attendu =
        creation + " V1 S1/0:n1 M D1 | V1 S2/0:n1 M D1 | " + creation +
        std::string(GetParam().Doublon ? " V1 D1 |" : "");
    EXPECT_EQ(journal.Texte(), attendu);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

// Takes a table with a gap through a full save, a partial save, a load and a second save. Idents
// 1, 3 and 4 are left after the deletion, so the highest Ident differs from the number of records.
TEST_P(Conformite, EnregistrerPuisCharger) {
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
    ASSERT_TRUE(u->TrouverParIdent(2));
    u->Supprimer(u->Commande(3, 0));
    FluxBaseMemoire flux;
    u->Enregistrer(flux, nullptr);
    // The size is exactly that of three records; the deleted one takes no room.
    ASSERT_EQ(flux.Octets().size(), u->TailleSurDisque(3));
    // The list is out of ascending order on purpose of the check below: the first record written
    // must be the one with Ident 4, followed by 1.
    const std::vector<uint32_t> liste{4, 1};
    FluxBaseMemoire partiel;
    u->Enregistrer(partiel, &liste);
    ASSERT_EQ(partiel.Octets().size(), u->TailleSurDisque(2));
    EXPECT_EQ(LireU32(partiel.Octets().data() + GetParam().DecalageIdentDisque), 4u) << "the list's order";

    u->DefinirTable();
    // The counter is set to 0 by hand to stand for a base just opened, whose idents are still to
    // be found from the records.
    u->Compteur() = 0;
    int marques = 0;
    // The marking of the base is replaced by a count, so the test can tell an adjustment that
    // changed the counter from one that found nothing to do.
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marques; };
    u->Charger(flux, 3);
    EXPECT_EQ(u->Compter(), 3u);
    // Brings the counter up to the highest Ident read, 4, although only three records were loaded.
    // A counter of 3 would give Ident 4 out a second time.
    u->AjusterDernierIdent();
    EXPECT_EQ(u->Compteur(), 4u);
    // One mark when the adjustment had to raise the counter from 0 to 4; none for a table whose
    // load had already done it, as the .RES row states.
    const int attendues = GetParam().CompteurSuitLaLecture ? 0 : 1;
    EXPECT_EQ(marques, attendues);
    FluxBaseMemoire encore;
    u->Enregistrer(encore, nullptr);
    EXPECT_EQ(encore.Octets(), flux.Octets()) << "a load then a save gives the same bytes";
    // A second adjust, or an empty table, changes nothing.
    u->AjusterDernierIdent();
    EXPECT_EQ(marques, attendues);
}

// The stream holds one full record and a single byte of the next while two are asked for. The
// first can be read, so the shortage has to be detected at the second and reported by an
// exception.
TEST_P(Conformite, ChargementTronqueRefuse) {
    FluxBaseMemoire flux(std::vector<uint8_t>(u->Description().TailleDisque + 1, 0));
    EXPECT_THROW(u->Charger(flux, 2), EChargementBase);
}

// Checks that saving and restoring the position go in pairs, also inside the operations that walk
// the whole table.
TEST_P(Conformite, CurseursEquilibres) {
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
    ASSERT_TRUE(u->TrouverParIdent(2));
    const uint32_t numero = StockageNumeroRecordCourant(u->Table());
    u->RestaurerPosition(); // nothing saved: nothing moves
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
    // The position on record 2 is saved, then Enregistrer and AjusterDernierIdent run before it is
    // restored. If either left a saved position behind or took this one, the restore below would
    // lead to another record.
    u->SauverPosition();
    FluxBaseMemoire flux;
    u->Enregistrer(flux, nullptr);
    u->AjusterDernierIdent();
    // The cursor is moved away first; without this the restore could do nothing and the check
    // would still pass.
    ASSERT_TRUE(u->TrouverParIdent(3));
    u->RestaurerPosition();
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
    // The table of another base is another slot: saving there leaves this base's cursor alone.
    NumeroBaseCourante = 1;
    u->SauverPosition();
    u->RestaurerPosition();
    // Back to base 0 before the cursor is read. No ASSERT stands between the two changes, so a
    // failure cannot leave the number at 1 for the next test.
    NumeroBaseCourante = 0;
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
}

// Runs every test once for each row. The name drops the tag's dot because gtest accepts only
// letters, digits and underscores in it: ".TEL" gives Tables/Conformite.AllerRetourDisque/TEL.
INSTANTIATE_TEST_SUITE_P(Tables, Conformite, ::testing::ValuesIn(kProfils),
                         [](const auto& info) { return std::string(info.param.Tag + 1); });

} // namespace
