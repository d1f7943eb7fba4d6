/*
 * Turns the connected user's situation into yes/no answers, and into two week counts, that callers
 * consult before offering a command. Small predicates in the unnamed namespace read the access
 * mode, the connected professor, the user's rights and the consultation flags; the functions in
 * `droits` combine them, often by calling one another. `ProfesseurConnecte` steers much of the
 * logic: 0 means no professor, 1 counts as a professor but not a named one, and above 1 is a named
 * professor judged mostly by profile. Some answers also depend on the current service, class or
 * pupil, so callers must position those first.
 */
#include "admin/AccesDroits.h"

#include "admin/DroitsFonctionnels.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/NetBases.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EtatBase.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Shared mutable state read through `F()` and the two week counts. Changing it takes effect at the
// next question, since answers are not cached.
TFonctionnalitesModeConsultation FonctionnalitesConsultationCourantes = FonctionnalitesInitiales();
ReglagesDroits ReglagesAccesDroits;

// The fill must come first, because it also covers the two integers stored at bytes 12 and 16.
// Without the two writes that follow, each would read back as 0x01010101, that is 16843009 weeks,
// instead of 0 and 1.
TFonctionnalitesModeConsultation FonctionnalitesInitiales() {
    TFonctionnalitesModeConsultation f;
    f.Octets.fill(1);
    f.Octets[kFctSemaineCouranteSeule] = 0;
    f.EcrireEntier(kFctSemainesAvant, 0);
    f.EcrireEntier(kFctSemainesApres, 1);
    return f;
}

namespace {

// Chaque lecture d'un droit relit ceux de l'utilisateur : rien n'est gardé d'un appel à l'autre.
bool R(Droit d) {
    // The rights are loaded into a fresh local on each call, so a condition testing three rights
    // loads them up to three times; the cheaper mode and professor tests are therefore worth
    // placing first.
    TDroitsFonctionnels x;
    LireDroitsUtilisateurCourant(x);
    return x[d] != 0;
}
// `Modif()` and `!Consult()` are not interchangeable: the first demands one precise mode, the
// second merely excludes one. Keep whichever a function uses.
bool Modif() { return ModeAcces == kAccesModification; }
bool Consult() { return ModeAcces == kAccesConsultation; }
bool SansProf() { return ProfesseurConnecte == 0; }
bool Prof() { return ProfesseurConnecte != 0; }
// Narrower than `Prof()`. With `ProfesseurConnecte` at 1, `Prof()` is true and `ProfNomme()`
// false, so a function branching on `ProfNomme()` sends that value down the same path as no
// professor at all, whereas one branching on `Prof()` sends it to the profile.
bool ProfNomme() { return ProfesseurConnecte > 1; }
// Un droit du profil du professeur connecté ; faux sans professeur.
bool P_AccesDroits(int32_t (*droit)(uint32_t)) { return Prof() && droit(ProfesseurConnecte) != 0; }
// Same guard as `P_AccesDroits()`, for profile functions taking a second argument, which is fixed
// to false here. `Prof()` is tested first so that the profile function is not called with
// professor 0.
bool PW(int32_t (*droit)(uint32_t, bool)) { return Prof() && droit(ProfesseurConnecte, false) != 0; }
// Reads a single byte, so it suits the one-byte flags only. The week counts occupy four bytes each
// and go through `LireEntier()`.
bool F(size_t champ) { return FonctionnalitesConsultationCourantes.Octets[champ] != 0; }
// Reads a flag already set for the connected professor, whatever pupil or class is current. The
// two tests below that name a pupil or a class pass only the professor, so their answer depends on
// the current position as well.
bool Principal() { return Prof() && ProfesseurConnecteEstProfPrincipal; }
bool PrincipalTroisieme() { return Prof() && ProfesseurConnecteEstProfPrincipalTroisieme; }
bool PrincipalDeLEleve() { return Prof() && ProfesseurEstProfPrincipalDeLEleve(ProfesseurConnecte); }
bool PrincipalClasseCourante() { return Prof() && ProfesseurEstProfPrincipalClasseCourante(ProfesseurConnecte); }
// Judges the service under the cursor. The table is checked before the question is asked, and
// without a table the answer is no.
bool Enseigne() { return Prof() && UniteServices().Table() && ServiceEstDuProfesseur(ProfesseurConnecte); }
bool AvecCours() { return CompterCours() > 0; }

// Le service courant reçoit des appréciations : un service principal toujours ; un sous-service
// selon le drapeau du service de sa classe, de son père à défaut de classe ou de groupe, puis du
// service auquel celui-ci est rattaché.
bool ServiceCourantRecoitAppreciations() {
    TTableStockage* t = UniteServices().Table();
    // A missing or empty table has no current record to read, so it is ruled out before
    // `ServiceCourant()`.
    if (!t || StockageNombreRecords(t) == 0) return false;
    // Kept as a copy, so the tests on `s` still describe the starting service once the cursor has
    // moved.
    const Service s = ServiceCourant();
    if (s.Principal) return true;
    // Needed from here on, because the steps below move the service cursor. The returned flag is
    // read before `position` is destroyed, hence before the caller's record comes back.
    TPositionSauvee position(t);
    if (s.Classe != 0 && s.Groupe != 0) ServiceAllerAuServiceDeClasse();
    // This test rereads the current record instead of using `s`, so it applies to wherever the
    // previous step arrived. A service with class 12 and group 0 skips the first move and goes to
    // its parent here; the attachment step then follows in both cases.
    if (ServiceCourant().Classe == 0 || ServiceCourant().Groupe == 0) ServiceAllerAuPere();
    ServiceAllerAuRattachement();
    return ServiceCourant().SaisieAppreciationSousServices != 0;
}

// L'utilisateur et son groupe pour le profil serveur « Bidon » sont trouvés, et le groupe est
// d'administration.
bool GroupeAdministrationBidon() {
    // Both tables are needed: the user gives the identifier with which the group is then looked
    // up.
    if (CodeUtilisateurCourant.empty() || !BaseUtilisateurs.Utilisateurs || !BaseUtilisateurs.Groupes) return false;
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    TPositionSauvee groupes(BaseUtilisateurs.Groupes);
    // Must precede the group search, since `UtilisateurCourant().Ident` is read from the record
    // this lookup finds. An unknown code ends with a refusal.
    if (!ChercherUtilisateurParCode(CodeUtilisateurCourant)) return false;
    // Without the server profile table the search goes on with identifier 0 instead of failing.
    const uint32_t bidon = BaseUtilisateurs.ProfilsServeur ? ChercherIdentProfilServeur(kProfilBidon) : 0;
    return ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, bidon) && GroupeUtilisateursCourant().Nature == ngAdministration;
}

} // namespace

namespace droits {

// ---- identité et connexion

bool EstAdministrateur() {
    // A connected professor, even number 1, removes administrator status, so functions built on
    // this one refuse in teacher mode. The code and the table are tested before the question about
    // the current user.
    return !CodeUtilisateurCourant.empty() && BaseUtilisateurs.Utilisateurs && EstUtilisateurCourantAdministrateur() && SansProf();
}
bool EstAdministrateurEnModification() { return Modif() && EstAdministrateur(); }
bool AutoriseCommandesAdministrateur() { return EstAdministrateurEnModification(); }
bool AutoriseImportGEP() { return EstAdministrateurEnModification(); }
bool AutoriseImportAdministratif() { return EstAdministrateurEnModification(); }
// Value 1 passes the first test but is still refused, because `EstAdministrateur()` demands that
// `ProfesseurConnecte` be 0.
bool EstAdministrateurEnModificationHorsEnseignant() { return !ProfNomme() && EstAdministrateurEnModification(); }
bool AutoriseGestionEntreprisesStage() { return EstAdministrateur(); }
bool AutoriseGestionInspecteurs() { return EstAdministrateur(); }
bool AutoriseStatistiquesResultats() { return EstAdministrateur(); }
bool AutoriseStatistiquesGenerales() { return EstAdministrateur(); }
bool EstSuperviseurEnModification() { return SuperviseurEstConnecte() && Modif(); }
bool EstModeModification() { return Modif(); }
bool EstHorsModeEnseignant() { return SansProf(); }
bool EstModeEnseignantEnModification() { return Modif() && Prof(); }
bool EstProfPrincipalConnecte() { return Principal(); }
// This right narrows as much as it opens. It gives access to absences and the display of photos,
// but `AutoriseAccesUnResultat()` and `AutoriseListeAppelsNonFaits()` refuse whoever holds it.
bool EstUtilisateurSaisieAbsences() { return !Consult() && SansProf() && R(Droit::SaisieAbsencesSeule); }
bool AutoriseToujours() { return true; }
// Constant refusal: no mode, right or profile opens it.
bool AutoriseImpressionDonneesConfidentielles() { return false; }
bool AutoriseDonneesVieScolaire() { return SansProf(); }
bool AutoriseDonneesVieScolaireEleve() { return SansProf(); }

// ---- élèves

bool AutoriseAccesFicheEleve() { return F(kFctFichesEleves) && R(Droit::SBAccesFicheEleve); }
bool AutoriseModifFicheEleve() { return Modif() && SansProf() && R(Droit::SBModifFicheEleve); }
bool AutorisePublipostageEleves() { return Modif() && SansProf() && R(Droit::SBPublipostageEleveDivers); }
bool AutoriseEnvoiSMSEleves() { return Modif() && SansProf() && R(Droit::SBEnvoiSMSEleveDivers); }
// A named professor is judged by profile alone, without the consultation flag or the user's right.
// Value 1 falls through to the second line like an ordinary user.
bool AutoriseAccesSuiviAdministratif() {
    if (ProfNomme()) return PW(AutorisationProfConsulterFichesEleves);
    return F(kFctFichesEleves) && R(Droit::SBAccesSuiviAdministratif);
}
// A named professor may get access from the function above yet is refused here before it is
// called.
bool AutoriseModifSuiviAdministratif() {
    return !ProfNomme() && AutoriseAccesSuiviAdministratif() && Modif() && R(Droit::SBModifSuiviAdministratif);
}
// The two sides exclude each other: the first demands that no professor be connected, the second
// that one be.
bool AutoriseAccesPhotoEleve() { return (SansProf() && R(Droit::SBAccesPhotoEleve)) || P_AccesDroits(AutorisationProfConsulterPhotos); }
bool AutoriseAffichagePhotoEleve() { return AutoriseAccesPhotoEleve() || EstUtilisateurSaisieAbsences(); }
bool AutoriseModifPhotoEleve() {
    return (Modif() && SansProf() && R(Droit::SBModifPhotoEleve)) || (PrincipalClasseCourante() && P_AccesDroits(AutorisationProfModifierPhotos));
}

// ---- professeurs et personnels

bool AutoriseAccesFicheProfesseur() { return Modif() && SansProf() && R(Droit::SBAccesFicheProfesseur); }
bool AutoriseModifFicheProfesseur() { return Modif() && SansProf() && R(Droit::SBModifFicheProfesseur); }
// Viewing and modifying the profiles rest on the same right; the modification mode alone separates
// this function from the next.
bool AutoriseAccesProfilsProfesseurs() { return SansProf() && R(Droit::SBModifProfilProfesseur); }
bool AutoriseModifProfilsProfesseurs() { return SansProf() && Modif() && R(Droit::SBModifProfilProfesseur); }
bool AutorisePublipostageProfesseurs() { return Modif() && SansProf() && R(Droit::SBPublipostageProfesseurDivers); }
bool AutoriseEnvoiSMSProfesseurs() { return Modif() && SansProf() && R(Droit::SBEnvoiSMSProfesseurDivers); }
bool AutoriseAccesAbsencesProfesseurs() { return SansProf() && R(Droit::SBAccesAbsenceProfesseur); }
bool AutoriseAccesEmploiDuTempsProfesseurs() { return SansProf() && R(Droit::SBAccesEmploiDuTempsProfesseur); }
bool AutoriseAccesEmploiDuTempsEleve() {
    const bool fiche = ProfNomme() ? PW(AutorisationProfConsulterFichesEleves) : AutoriseAccesFicheEleve();
    return fiche && CompterCours() > 0;
}
bool AutoriseAccesListePersonnel() { return SansProf() && !Consult() && R(Droit::SBAccesListePersonnel); }
bool AutoriseModifListePersonnel() { return Modif() && SansProf() && R(Droit::SBModifListePersonnel); }
bool AutorisePublipostagePersonnel() { return Modif() && SansProf() && R(Droit::SBPublipostagePersonnelDivers); }
bool AutoriseEnvoiSMSPersonnel() { return Modif() && SansProf() && R(Droit::SBSMSPersonnel); }

// ---- services

bool AutoriseAccesService() { return R(Droit::SBAccesService); }
// A connected professor never falls back on the administrator path, which would refuse anyway
// because it requires `ProfesseurConnecte` to be 0.
bool AutoriseCreationService() {
    if (Prof()) return Modif() && PW(AutorisationProfCreerServices);
    return EstAdministrateurEnModification();
}
// Judges the professor passed in, not necessarily the connected one, and looks at neither the
// access mode nor the user's rights. Being head teacher of the class is enough; otherwise the
// profile decides.
bool AutoriseProfVoirClasse(uint32_t professeur, uint32_t classe) {
    return ProfesseurEstProfPrincipalDeClasse(professeur, classe) || AutorisationProfVoirServicesAutresProfs(professeur, false) != 0;
}

// ---- cahier de textes

// Les droits du cahier de textes ne dépendent que des cours et des droits : une base sans cahier doit
// pouvoir en recevoir le premier.
bool AutoriseAccesCahierDeTexte() {
    // Consultation mode is refused first. Value 1 is refused too: it is not `SansProf()`, then
    // fails `ProfNomme()`. The lessons are counted last, only once a right has been granted.
    if (Consult()) return false;
    if (SansProf()) return R(Droit::SBAccesCahierDeTexte) && AvecCours();
    return ProfNomme() && (P_AccesDroits(AutorisationProfSaisirCahierTexte) || P_AccesDroits(AutorisationProfConsulterCahierTexte)) && AvecCours();
}
// Still answers in consultation mode, where the function above refuses, but only when no professor
// is connected.
bool AutoriseConsultationCahierDeTexte() { return SansProf() && R(Droit::SBAccesCahierDeTexte) && AvecCours(); }
bool AutoriseSaisieCahierDeTexte() {
    if (SansProf()) return R(Droit::SBSaisieCahierDeTexte) && AvecCours();
    return ProfNomme() && P_AccesDroits(AutorisationProfSaisirCahierTexte) && AvecCours();
}
bool AutoriseRecapCahierDeTexte() {
    if (Consult()) return false;
    if (SansProf()) return R(Droit::SBAccesRecapCahierDeTexte) && AvecCours();
    return ProfNomme() && P_AccesDroits(AutorisationProfConsulterCahierTexte) && AvecCours();
}

// ---- notes, résultats et examens

bool AutoriseAccesNotesResultats() { return R(Droit::SBAccesNoteResultat); }
bool AutoriseNotesResultatsHorsModeEnseignant() { return R(Droit::SBAccesNoteResultat) && SansProf(); }
bool AutoriseNotesResultatsHorsModeEnseignantBis() { return AutoriseNotesResultatsHorsModeEnseignant(); }
// A professor must be head teacher in addition to the user's right; neither condition replaces the
// other.
bool AutoriseNotesResultatsOuProfPrincipal() { return R(Droit::SBAccesNoteResultat) && (SansProf() || Principal()); }
bool AutoriseSaisieNotes() { return Modif() && R(Droit::SBSaisieDeNotes); }
// With value 1 the answer is no. With 7, either the profile's permission or head teacher status
// suffices. With 0, the user's right decides.
bool AutoriseAccesReleve() {
    if (Prof()) return ProfesseurConnecte != 1 && (PW(AutorisationProfConsulterNotesBulletins) || Principal());
    return R(Droit::SBAccesReleve);
}
// Wider than `AutoriseAccesReleve()` for professors: any number above 1 is accepted without
// looking at the profile.
bool AutoriseConsultationReleves() { return Prof() ? ProfesseurConnecte != 1 : R(Droit::SBAccesReleve); }
// Printing asks a professor for both head teacher status and the profile's permission, where
// access accepts one of the two.
bool AutoriseImpressionReleve() {
    if (Prof()) return ProfesseurConnecte != 1 && Principal() && P_AccesDroits(AutorisationProfImprimerBulletins);
    return R(Droit::SBImpressionReleve);
}
// Value 1 goes to the administrator test and is refused there, since a professor is connected.
bool AutoriseModifMaquetteReleve() {
    if (ProfNomme()) return Principal() && P_AccesDroits(AutorisationProfModifierMaquetteReleve);
    return EstAdministrateurEnModification();
}
// One right among the four is enough, but a user limited to entering absences is refused even when
// holding one of them.
bool AutoriseAccesUnResultat() {
    return (R(Droit::SBAccesNoteResultat) || R(Droit::SBAccesBilanAnnuel) || R(Droit::SBAccesSuiviPluriannuel) ||
            R(Droit::SBAccesFicheBrevet)) &&
           !EstUtilisateurSaisieAbsences();
}
bool AutoriseAccesTousResultats() { return EstAdministrateur() || R(Droit::SBAccesToutResultatConsult); }
// A group of nature 1 gets through by itself; for the others the right to all results, or
// administrator status, is required. Professors are excluded here, not in the groups variant
// below.
bool AutoriseResultatsProfesseurs() { return SansProf() && (NatureGroupeUtilisateurCourant() == 1 || AutoriseAccesTousResultats()); }
bool AutoriseResultatsGroupes() { return NatureGroupeUtilisateurCourant() == 1 || AutoriseAccesTousResultats(); }
// les simulations recalculent les moyennes : hors mode enseignant, elles suivent l'accès aux notes
bool AutoriseAccesSimulations() { return SansProf() ? R(Droit::SBAccesNoteResultat) : ProfNomme() && Principal(); }
// Only the branch without a professor differs from the access question: it reads the right to
// modify simulations. Value 1 is refused in both.
bool AutoriseCreationSimulation() { return Prof() ? ProfNomme() && Principal() : R(Droit::SBModifSimulation); }
bool AutoriseZentil() {
    return !ReglagesUtilisateur.MasquerZentil && EstAdministrateur() && F(kFctZentil);
}
bool AutoriseAccesBilanAnnuel() { return R(Droit::SBAccesBilanAnnuel); }
// The explicit refusal of value 1 matters: without it, failing `ProfNomme()` would let it reach
// the user's right on the last line.
bool AutoriseAccesSuiviPluriannuel() {
    if (ProfNomme()) return P_AccesDroits(AutorisationProfConsulterSuiviPluriannuel);
    if (ProfesseurConnecte == 1) return false;
    return R(Droit::SBAccesSuiviPluriannuel);
}
bool AutoriseAccesFicheBrevet() { return R(Droit::SBAccesFicheBrevet); }
// For a professor, being head teacher of just any class is not enough; the separate third-year
// flag is required on top of the user's right.
bool AutoriseAccesFicheBrevetEnseignant() { return R(Droit::SBAccesFicheBrevet) && (SansProf() || PrincipalTroisieme()); }
bool AutoriseModifFichesBrevets() { return R(Droit::SBModifFichesBrevets); }
bool AutoriseSaisieB2i() {
    if (!Modif()) return false;
    return ProfNomme() ? Principal() && P_AccesDroits(AutorisationProfSaisirB2i) : R(Droit::SBModifFichesBrevets);
}
bool AutoriseSaisieAppreciationsBrevet() {
    if (!Modif()) return false;
    return Prof() ? P_AccesDroits(AutorisationProfSaisirB2i) : EstAdministrateur();
}
bool AutoriseAvisBrevet() { return AutoriseSaisieAppreciationsBrevet(); }
bool AutoriseIndicatifsBrevetEnseignant() { return PrincipalTroisieme(); }
bool AutoriseExportNotanet() { return Modif() && SansProf() && R(Droit::SBExportNotanet); }
// Outside teacher mode, printing reuses the export right; there is no separate printing right.
bool AutoriseImpressionNotanet() {
    if (Prof()) return Principal() && P_AccesDroits(AutorisationProfImprimerBulletins);
    return Modif() && R(Droit::SBExportNotanet);
}
bool AutoriseImportFichiersNotes() {
    if (!Modif()) return false;
    return Prof() ? P_AccesDroits(AutorisationProfImporterFichierNotes) : R(Droit::SBImportFichierDeNotes);
}
bool AutoriseGenerationFichiersNotes() { return SansProf() && Modif() && R(Droit::SBGenererFichierNotes); }

// ---- bulletins et appréciations

bool AutoriseAccesBulletin() {
    // The consultation flag and the user's right count only when no named professor is connected.
    if (ProfNomme()) return PW(AutorisationProfConsulterNotesBulletins);
    return F(kFctBulletins) && R(Droit::SBAccesBulletin);
}
// Stricter than the function above for named professors, who must be head teacher; the other users
// get the same answer from both.
bool AutoriseAccesBulletinClasse() {
    if (ProfNomme()) return Principal();
    return F(kFctBulletins) && R(Droit::SBAccesBulletin);
}
bool AutoriseParametrageBulletins() { return SansProf() && Modif() && R(Droit::SBModifParametrageBulletin); }
bool AutoriseParametrageBulletinsBis() { return AutoriseParametrageBulletins(); }
bool AutoriseParametrageBulletinsTer() { return AutoriseParametrageBulletins(); }
bool AutoriseVerificationBulletins() {
    if (ProfNomme()) return Principal();
    return Modif() && R(Droit::SBAutoriseVerifBull);
}
// Un bulletin imprimé ou en aperçu montre les moyennes : hors professeur nommé, il faut aussi l'accès
// aux notes et résultats.
bool AutoriseImpressionBulletin() {
    if (ProfNomme()) return Principal() && P_AccesDroits(AutorisationProfImprimerBulletins);
    // Both printing flags must be set: turning off the one for bulletins closes this command while
    // `AutoriseImpressions()` stays open.
    return F(kFctImpressions) && F(kFctImpressionBulletins) && R(Droit::SBImpBull) && R(Droit::SBAccesNoteResultat);
}
bool AutoriseImpressions() { return F(kFctImpressions); }
// `AutorisePublipostage()` requires that no professor be connected, so a head teacher allowed to
// print bulletins still cannot send them.
bool AutoriseEnvoiBulletinsEmail() { return AutoriseImpressionBulletin() && AutorisePublipostage(); }
bool AutoriseImpressionBulletinHorsModeEnseignant() {
    return SansProf() && F(kFctImpressionBulletins) && R(Droit::SBImpBull) && R(Droit::SBAccesNoteResultat);
}
// Any connected professor sees the menu, value 1 included, even if the commands inside are then
// refused one by one.
bool AutoriseMenuBulletins() {
    return Prof() || AutoriseAccesBulletin() || AutoriseParametrageBulletinsBis() || AutoriseParametrageBulletinsTer() ||
           AutoriseVerificationBulletins();
}
bool AutoriseAssistantAppreciation() { return SansProf() || (ProfNomme() && P_AccesDroits(AutorisationProfAssistantSaisie)); }
// The setting counts only for someone entitled to the assistant; switching it on grants nothing.
bool EstAssistantAppreciationActif() {
    return AutoriseAssistantAppreciation() && ReglagesAccesDroits.AssistantAppreciationActif;
}
bool AutoriseSaisieAppreciationBulletin() {
    if (!Modif()) return false;
    return ProfNomme() ? PW(AutorisationProfSaisirAppreciationsGenerales) : R(Droit::SBSaisieAppBull);
}
// A named professor needs both conditions: head teacher of the current pupil, and a profile
// allowing general appreciations.
bool AutoriseSaisieAppreciationBulletinEleve() {
    if (!Modif()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieAppBull);
    return PrincipalDeLEleve() && PW(AutorisationProfSaisirAppreciationsGenerales);
}
bool AutoriseSaisieAppreciationBulletinEleveBis() { return AutoriseSaisieAppreciationBulletinEleve(); }
bool AutoriseSaisieAppreciationBulletinEleveTer() { return AutoriseSaisieAppreciationBulletinEleve(); }
// The class comes as an argument, so this variant does not depend on the current class or pupil.
bool AutoriseSaisieAppreciationBulletinClasse(uint32_t classe) {
    if (!Modif()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieAppBull);
    return ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe) && PW(AutorisationProfSaisirAppreciationsGenerales);
}
bool AutoriseSaisieAppreciationsConseil() {
    if (!Modif()) return false;
    return ProfNomme() ? PW(AutorisationProfSaisirAppreciationsGenerales) : EstAdministrateurEnModification();
}
// Once `Modif()` has passed, `EstAdministrateur()` and `EstAdministrateurEnModification()` give
// the same answer, so this function and the previous one agree.
bool AutoriseSaisieAppreciationsGenerales() {
    if (!Modif()) return false;
    return ProfNomme() ? PW(AutorisationProfSaisirAppreciationsGenerales) : EstAdministrateur();
}
// Teaching the current service is enough. Otherwise the professor must be head teacher of the
// pupil and have the right to modify colleagues' appreciations.
bool AutoriseSaisieAppreciationProfesseurs() {
    if (!Modif()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieAppProf);
    return Enseigne() || (PrincipalDeLEleve() && PW(AutorisationProfModifierAppreciationsAutresProfs));
}
// The service is checked before the person: one that takes no appreciations is refused to users
// and professors alike. The check restores the service cursor, so `Enseigne()` then judges the
// caller's service.
bool AutoriseSaisieAppreciationService() {
    if (!Modif() || !ServiceCourantRecoitAppreciations()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieAppProf);
    return Enseigne() || (PrincipalClasseCourante() && PW(AutorisationProfModifierAppreciationsAutresProfs));
}
// The class cursor is placed on `classe` because the question it delegates to takes no argument.
// The service stays the caller's current one, and the class cursor is given back on leaving. Class
// 0, a missing table or an unknown class is refused.
bool AutoriseSaisieAppreciationServicePourClasse(uint32_t classe) {
    if (classe == 0 || !UniteClasses().Table()) return false;
    TPositionSauvee position(UniteClasses().Table());
    if (!StockageAllerAuRecord(UniteClasses().Table(), classe)) return false;
    return AutoriseSaisieAppreciationService();
}
bool AutoriseSaisieAppreciationServiceProf(uint32_t service) {
    if (!Modif()) return false;
    if (!ProfNomme()) return EstAdministrateurEnModification();
    bool enseigne = false;
    // The inner block returns the service cursor before the head teacher test below. A missing
    // table or an unknown service leaves `enseigne` false without refusing yet, since the head
    // teacher path remains open.
    if (TTableStockage* t = UniteServices().Table()) {
        TPositionSauvee position(t);
        enseigne = StockageAllerAuRecord(t, service) && ServiceEstDuProfesseur(ProfesseurConnecte);
    }
    return enseigne || (PrincipalDeLEleve() && PW(AutorisationProfModifierAppreciationsAutresProfs));
}
bool AutoriseSaisieAppreciationAnnuelle() {
    if (!Modif()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieAppAnnuelle);
    return Enseigne() || (PrincipalClasseCourante() && PW(AutorisationProfModifierAppreciationsAutresProfs));
}
bool AutoriseModifAppreciationsAutresProfesseurs() {
    if (!Modif()) return false;
    return ProfNomme() ? PW(AutorisationProfModifierAppreciationsAutresProfs) : EstAdministrateurEnModification();
}

// ---- absences et retards

bool AutoriseAccesToutesAbsences() { return F(kFctAbsences) && R(Droit::SBAccesAbsences); }
// For an administrator either flag suffices, so restricting absences to the current week still
// leaves this view open when `kFctAbsences` is 0. Other users depend on their right alone.
bool AutoriseAccesAbsencesSemaine() {
    if (EstAdministrateur()) return F(kFctAbsences) || F(kFctSemaineCouranteSeule);
    return R(Droit::SBAccesAbsenceSemaineConsult);
}
// A professor is judged by profile only, with either permission enough. Without a professor there
// are three ways in, including the user limited to entering absences.
bool AutoriseAccesAbsences() {
    if (Prof()) return P_AccesDroits(AutorisationProfConsulterToutesAbsences) || P_AccesDroits(AutorisationProfAbsencesParSemaine);
    return AutoriseAccesToutesAbsences() || AutoriseAccesAbsencesSemaine() || EstUtilisateurSaisieAbsences();
}
bool AutoriseAffichageAbsences() { return AutoriseAccesAbsences(); }
// An administrator takes the count from the consultation features, others from their rights. With
// the initial features an administrator gets 0 weeks before and, in the next function, 1 week
// after.
int32_t NombreSemainesAvantAccesAbsences() {
    if (EstAdministrateur()) return FonctionnalitesConsultationCourantes.LireEntier(kFctSemainesAvant);
    TDroitsFonctionnels x;
    LireDroitsUtilisateurCourant(x);
    return x.SemainesAvant;
}
int32_t NombreSemainesApresAccesAbsences() {
    if (EstAdministrateur()) return FonctionnalitesConsultationCourantes.LireEntier(kFctSemainesApres);
    TDroitsFonctionnels x;
    LireDroitsUtilisateurCourant(x);
    return x.SemainesApres;
}
bool AutoriseSaisieAbsences() { return R(Droit::SBSaisieAbsence); }
// Requires access as well as the entry right: holding `SBSaisieAbsence` without being able to open
// the absences is not enough.
bool AutoriseSaisieAbsencesEnModification() { return SansProf() && AutoriseAccesAbsences() && Modif() && AutoriseSaisieAbsences(); }
bool AutoriseModificationAppel() { return Modif() && (Prof() ? P_AccesDroits(AutorisationProfSaisirAbsences) : R(Droit::SBSaisieAbsence)); }
// The absence-entry user is excluded even when holding the list right, and a base without lessons
// has no roll call to offer.
bool AutoriseListeAppelsNonFaits() {
    return SansProf() && VisibiliteAppelsNonFaits() && Modif() && R(Droit::SBConsulterListeAppel) && !EstUtilisateurSaisieAbsences() && AvecCours();
}
bool AutoriseCreationMotifs() { return R(Droit::SBCreationMotif); }
// In consultation mode the flag decides alone, and neither the user's right nor the profile is
// read.
bool AutoriseStatistiquesAbsences() {
    if (Consult()) return F(kFctStatistiquesAbsences);
    return (SansProf() && R(Droit::SBVisualisationStat)) || (Prof() && P_AccesDroits(AutorisationProfStatistiquesAbsences));
}
// The argument is unnamed and ignored: the answer is the same for any value.
bool AutoriseToutesStatistiquesAbsences(int32_t) { return R(Droit::SBAccesTouteStatAbsClasse); }
bool AutorisePublipostage() { return SansProf() && Modif() && R(Droit::SBAutoriserPublipostage); }
// One messaging right among three opens the functions. A user holding only `SBEnvoiSMSEleveDivers`
// passes here but is refused by `AutoriseEnvoiSMSAbsences()`, which demands `SBAutoriserSMS`.
bool AutoriseFonctionsSMS() {
    return !Consult() && SansProf() &&
           (R(Droit::SBAutoriserSMS) || R(Droit::SBEnvoiSMSEleveDivers) || R(Droit::SBEnvoiSMSProfesseurDivers));
}
bool AutoriseEnvoiSMSAbsences() { return !Consult() && SansProf() && AutoriseAccesAbsences() && R(Droit::SBAutoriserSMS); }

// ---- punitions et sanctions

bool AutoriseAccesPunition() {
    // In consultation mode a single flag governs punishments, sanctions and the statistics of
    // both, so they open and close together.
    if (Consult()) return F(kFctPunitionsSanctions);
    return (SansProf() && R(Droit::SBAutoriserAccesPunition)) || (Prof() && P_AccesDroits(AutorisationProfConsulterPunitions));
}
bool AutoriseSaisiePunition() {
    return (Prof() ? P_AccesDroits(AutorisationProfSaisirPunitions) : R(Droit::SBPermettreSaisiePunition)) && Modif();
}
bool AutorisePublipostagePunitions() { return SansProf() && R(Droit::SBAutoriserPublipostagePunition); }
bool AutoriseSMSPunitions() { return SansProf() && R(Droit::SBAutoriserSMSPunition); }
bool AutoriseStatistiquesPunitions() {
    if (Consult()) return F(kFctPunitionsSanctions);
    return (SansProf() && R(Droit::SBAccesStatPunition)) || (Prof() && P_AccesDroits(AutorisationProfStatistiquesPunitions));
}
bool AutoriseSaisiePunitionHorsModeEnseignant() { return SansProf() && AutoriseAccesPunition() && Modif() && AutoriseSaisiePunition(); }
// Stricter than the previous function by requiring that the user's group be an administration one.
bool AutoriseSaisiePunitionAdministrateur() {
    return !CodeUtilisateurCourant.empty() && SansProf() && GroupeAdministrationBidon() && Modif() && AutoriseSaisiePunition();
}
bool AutoriseParametrerPunitions() {
    if (CodeUtilisateurCourant.empty() || !BaseUtilisateurs.Utilisateurs || !SansProf() || !Modif() || !AutoriseSaisiePunition()) return false;
    // The lookup moves the user cursor, so it is saved first. A code absent from the base is
    // refused even if the rights tested above are held.
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    return ChercherUtilisateurParCode(CodeUtilisateurCourant);
}
bool AutoriseCreationMotifPunition() {
    return AutoriseSaisiePunition() && (SansProf() || P_AccesDroits(AutorisationProfCreerMotifPunition));
}
bool AutoriseParametrerSanctions() {
    if (CodeUtilisateurCourant.empty() || !BaseUtilisateurs.Utilisateurs || !SansProf() || !Modif() || !AutoriseSaisieSanction()) return false;
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    return ChercherUtilisateurParCode(CodeUtilisateurCourant);
}
bool AutoriseAccesSanction() {
    if (Consult()) return F(kFctPunitionsSanctions);
    return (SansProf() && R(Droit::SBAutoriserAccesSanction)) || (Prof() && P_AccesDroits(AutorisationProfConsulterSanctions));
}
bool AutoriseSaisieSanction() {
    return (Prof() ? P_AccesDroits(AutorisationProfSaisirSanctions) : R(Droit::SBPermettreSaisieSanction)) && Modif();
}
bool AutorisePublipostageSanctions() { return SansProf() && R(Droit::SBAutoriserPublipostageSanction); }
bool AutoriseSMSSanctions() { return SansProf() && R(Droit::SBAutoriserSMSSanction); }
bool AutoriseStatistiquesSanctions() {
    if (Consult()) return F(kFctPunitionsSanctions);
    return (SansProf() && R(Droit::SBAccesStatSanction)) || (Prof() && P_AccesDroits(AutorisationProfStatistiquesSanctions));
}
bool AutoriseSaisieSanctionHorsModeEnseignant() { return SansProf() && AutoriseAccesSanction() && Modif() && AutoriseSaisieSanction(); }
bool AutoriseSaisieSanctionAdministrateur() { return GroupeAdministrationBidon() && Modif() && AutoriseSaisieSanction(); }

// ---- courriers

bool AutoriseEditionLettresTypes() { return SansProf() && R(Droit::SBAutoriserEditionLettreType); }
bool AutoriseAccesCourriersResponsables() { return SansProf() && R(Droit::SBAccesCourrierResponsable); }
bool AutoriseAccesCourriersProfesseurs() { return SansProf() && R(Droit::SBAccesCourrierProfesseur); }
// Each kind of letter keeps its own right; holding one is enough to open the whole.
bool AutoriseAccesCourriers() {
    return !Consult() && SansProf() &&
           (AutoriseEditionLettresTypes() || AutoriseAccesCourriersProfesseurs() || AutoriseAccesCourriersResponsables());
}

// ---- orientation

bool AutoriseAccesOrientation() {
    // Value 1 is refused although `Prof()` is true. A named professor gets in by profile or as
    // head teacher, without the consultation flag.
    if (Prof()) return ProfNomme() && (PW(AutorisationProfConsulterOrientations) || Principal());
    return F(kFctOrientation) && R(Droit::SBAccesOrientation);
}
// Value 1 is treated like a user without a professor and judged by the user's right. A named
// professor must be head teacher of the current pupil and have the profile's permission.
bool AutoriseSaisieOrientation() {
    if (!Modif()) return false;
    if (!ProfNomme()) return R(Droit::SBSaisieOrientation);
    return P_AccesDroits(AutorisationProfAccesOrientations) && PrincipalDeLEleve();
}
bool AutoriseSaisieOrientationDonneesProfesseur() {
    if (!Modif()) return false;
    if (ProfNomme()) return R(Droit::SBSaisieOrientation);
    return P_AccesDroits(AutorisationProfAccesOrientations);
}
bool AutoriseModifListesOrientation() { return Modif() && R(Droit::SBSaisieOrientation) && !ProfNomme(); }
bool AutoriseStatistiquesOrientation() { return SansProf() && F(kFctOrientation) && R(Droit::SBAccesStatOrientation); }
// Opens as soon as one kind of statistics is allowed. In consultation mode with the initial
// features, `kFctStatistiquesAbsences` is 1, so this answers yes whatever the user's rights.
bool AutoriseAccesStatistiques() {
    return AutoriseStatistiquesGenerales() || AutoriseStatistiquesResultats() || AutoriseStatistiquesAbsences() ||
           AutoriseStatistiquesPunitions() || AutoriseStatistiquesSanctions() || AutoriseStatistiquesOrientation();
}

// ---- vie de l'établissement

bool AutoriseAccesActualites() { return Prof() ? P_AccesDroits(AutorisationProfConsulterActualites) : R(Droit::SBAccesActualites); }
bool AutoriseSaisieActualites() { return Prof() ? P_AccesDroits(AutorisationProfSaisirActualites) : R(Droit::SBSaisieActualites); }
bool AutoriseSaisieAgenda() { return Prof() ? P_AccesDroits(AutorisationProfConsulterAgenda) : R(Droit::SBSaisieAgenda); }
bool AutoriseSaisieAgendaHorsModeEnseignant(int32_t) { return SansProf() && R(Droit::SBSaisieAgenda); }
bool AutoriseSaisieMenus() { return Prof() ? P_AccesDroits(AutorisationProfConsulterMenus) : R(Droit::SBSaisieMenus); }
bool AutoriseSaisieMenusHorsModeEnseignant() { return SansProf() && R(Droit::SBSaisieMenus); }
// Any one of the four questions is enough, so an entry right opens the section even without the
// right to read the news.
bool AutoriseAccesVieEtablissement() {
    return AutoriseAccesActualites() || AutoriseSaisieActualites() || AutoriseSaisieAgenda() || AutoriseSaisieMenus();
}
// Without a professor no specific right is needed. Value 1 is refused, being neither without a
// professor nor named.
bool AutoriseCorrecteurOrthographique() {
    return !Consult() && (SansProf() || (ProfNomme() && P_AccesDroits(AutorisationProfCorrecteurOrthographiqueModeEnseignant)));
}

} // namespace droits
} // namespace tvl
