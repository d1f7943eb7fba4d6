/*
 * Builds a pupil's identity sheet as a flat list of typed lines, then draws that list column by
 * column. Imprimer chooses the pupils and starts the run; its fill step calls AjouterFicheEleve
 * for each, which makes the pupil current and lets the Bloc functions append their lines. The
 * finished lines are copied into lignes_, QRVCLReport1Lire moves to one of them, and the column
 * functions draw their share of it from its type, block and width flags. The options are one
 * shared object, written by the check boxes and by ChargerOptions and read by both filling and
 * drawing.
 */
#include "printouts/sheets/EcnImpRessourceClasseIdent.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>
#include <cmath>

#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/FicheIdentiteDeuxCellules.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpFicheEleve = "impFicheEleve";
constexpr double kCoeffLignes = 0.925;

std::string T(const char* cle) { return TraduireCle(cle); }
std::string Deux(const char* cle) { return TraduireCle(cle) + " :"; }

// Trims blanks at both ends only. A string of nothing but blanks becomes empty, which is how the
// address loops recognise a line to drop.
std::string Rogner(const std::string& s) {
    const size_t d = s.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

std::string Lu(void (*lecteur)(std::string&)) {
    std::string t;
    lecteur(t);
    return t;
}

// An empty text gives an empty list, not one empty piece. Otherwise there is one piece more than
// there are separators: "A, B" split on ", " gives "A" and "B".
std::vector<std::string> Decouper(const std::string& s, const std::string& separateur) {
    std::vector<std::string> v;
    if (s.empty()) return v;
    size_t d = 0;
    for (size_t p; (p = s.find(separateur, d)) != std::string::npos; d = p + separateur.size()) v.push_back(s.substr(d, p - d));
    v.push_back(s.substr(d));
    return v;
}

// Les jours ouverts de la semaine de la base, à partir du premier jour de la semaine du calendrier.
std::vector<int32_t> JoursOuverts() {
    int32_t premier = LireCalendrier().PremierJourSemaine;
    // Days run from 1 for Sunday to 7 for Saturday, and a first day outside that range falls back
    // to 2, Monday.
    if (premier < 1 || premier > 7) premier = 2;
    // The week is walked once from its first day, j % 7 + 1 taking 7 back to 1. EstJourOuvre is
    // asked with Monday as 0, hence (j + 5) % 7: day 2 gives 0 and day 1 gives 6.
    std::vector<int32_t> jours;
    for (int32_t i = 0, j = premier; i < 7; ++i, j = j % 7 + 1)
        if (EstJourOuvre((j + 5) % 7)) jours.push_back(j);
    return jours;
}

// The column readers and those ending in EleveCourant take no pupil, so e must be the current one
// or the sheet would mix two pupils.
void BlocIdentite(TLignesFicheEleve& f, const Eleve& e, const OptionsFicheEleve& o, double maintenant) {
    f.Titre(kBlocIdentite, "EcnImpRessourceClasseIdentIdentite");
    f.Libelles(T("EcnImpRessourceClasseIdentNom"), T("EcnImpRessourceClasseIdentPrenom"), T("EcnImpRessourceClasseIdentSexe"),
               T("EcnImpRessourceClasseIdentNoNational"));
    // The inner trim keeps a missing second name from leaving two blanks: with "A", "" and "C" the
    // inner text is " C", trimmed to "C", and the whole gives "A C".
    f.Valeurs(e.Nom.Texte(), Rogner(e.Prenom.Texte() + " " + Rogner(e.Prenom2.Texte() + " " + e.Prenom3.Texte())),
              T(e.Sexe != 0 ? "EcnImpRessourceClasseIdentFeminin" : "EcnImpRessourceClasseIdentMasculin"), e.NumeroNational.Texte());
    f.Blanche();
    f.Libelles(T("EcnImpRessourceClasseIdentDateNaissance"), T("EcnImpRessourceClasseIdentLieuNaissance"), {},
               T("EcnImpRessourceClasseIdentNationalite"))
        .ColBLarge = 1;
    std::string lieu;
    LireLieuNaissanceEleveCourant(lieu);
    // The place of birth spreads over the empty third cell, like its heading.
    f.Valeurs(TexteNaissanceFicheEleve(e.DateNaissance, maintenant), lieu, {}, Lu(LireColonneEleveNation)).ColBLarge = 1;
    if (o.Photo) f.Blanche();
    f.Libelles(T("EcnImpRessourceClasseIdentAdresse"));
    std::vector<std::string> adresse;
    for (const auto& l : e.Adresse)
        if (!Rogner(l.Texte()).empty()) adresse.push_back(l.Texte());
    // Blank address lines are dropped and the others close up. The first row prints two of them
    // side by side, so at least two entries must exist even for an empty address.
    adresse.resize(std::max<size_t>(adresse.size(), 2));
    f.Valeurs(adresse[0], {}, {}, adresse[1]).ColALarge = 1;
    if (adresse.size() > 2) {
        // Exactly four entries: a third line without a fourth gets an empty partner, and anything
        // past the fourth is not printed.
        adresse.resize(4);
        f.Valeurs(adresse[2], {}, {}, adresse[3]).ColALarge = 1;
    }
    f.Libelles(T("EcnImpRessourceClasseIdentCPVille"), {}, {}, T("EcnImpRessourceClasseIdentPays"));
    f.Valeurs(Rogner(e.CodePostal.Texte() + " " + e.Ville.Texte()), {}, {}, Lu(LireColonneElevePays)).ColALarge = 1;
    f.Libelles(Deux("EcnAffInfosEleveRespTelPort"), {}, {}, T("EcnImpRessourceClasseIdentEmail"));
    f.Valeurs(e.Portable.Texte(), {}, {}, e.Email.Texte());
    f.Fin();
}

// Les classes de l'élève courant sur l'année, une par appartenance : son nom, sa date de début, et
// sa date de fin quand elle tombe avant la fin de l'année.
std::vector<std::string> ClassesDeLAnnee() {
    // The callback captures nothing, so its list and the end of the year travel through the void
    // pointer. Fin must be filled before the walk starts, because the callback compares each class
    // with it.
    struct Lues {
        std::vector<std::string> Noms;
        double Fin = 0;
    } lues;
    double debut = 0;
    AnneeScolaireEleves(debut, lues.Fin);
    EleveParcourirClasses(
        [](void* d) {
            Lues& l = *static_cast<Lues*>(d);
            const RelationClasseEleve& r = RelationClasseEleveCourante();
            std::string t = ClasseCourante().Nom.Texte();
            // A start of 0 is no date, and the class then shows its name without one.
            if (r.DateDebut > 0) t += " - " + DateEnTexteCourt(r.DateDebut);
            if (r.DateFin < l.Fin) t += " " + TraduireCle("EcnImpRessourceClasseIdentAu") + " " + DateEnTexteCourt(r.DateFin);
            l.Noms.push_back(t);
            return false;
        },
        &lues, true, debut, lues.Fin);
    return lues.Noms;
}

// Les options de l'élève courant d'une année (0 la précédente, 1 celle-ci) dans l'ordre de leurs
// rangs, chacune en code, " - ", libellé ; `complete` ne garde que celles qui ont les deux.
std::vector<std::string> OptionsDeLAnnee(uint8_t annee, bool complete) {
    struct Lues {
        std::vector<std::pair<int32_t, std::string>> Options;
        bool Complete;
    } lues{{}, complete};
    ParcourirMatieresDeEleve(
        [](void* d) {
            Lues& l = *static_cast<Lues*>(d);
            const Matiere& m = MatiereCourante();
            // Without the completeness test, a subject lacking its code or its label still gives a
            // line, with nothing on that side of the dash.
            if (!l.Complete || (!m.Code.Texte().empty() && !m.Libelle.Texte().empty()))
                l.Options.emplace_back(RelationMatiereEleveCourante().Rang, m.Code.Texte() + " - " + m.Libelle.Texte());
            return false;
        },
        &lues, annee);
    // Stable, so that subjects of equal rank keep the order in which they were read.
    std::stable_sort(lues.Options.begin(), lues.Options.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> v;
    for (auto& o : lues.Options) v.push_back(std::move(o.second));
    return v;
}

void BlocScolarite(TLignesFicheEleve& f, const Eleve& e) {
    f.Titre(kBlocScolarite, "EcnImpRessourceClasseIdentScolarite");
    if (e.AnneeCourante.Redoublant) f.Valeurs(T("EcnImpRessourceClasseIdentRedoublant"));
    f.Libelles(T("EcnImpRessourceClasseIdentDateDentreeDansLetablissement"), {}, {},
               T("EcnImpRessourceClasseIdentScolariteDernierEtablissementfrequente"));
    f.Valeurs(e.DateEntree > 0 ? DateEnTexteCourt(e.DateEntree) : std::string(), {}, {}, Lu(LireColonneEleveDernEtb));
    f.Libelles(T("EcnImpRessourceClasseIdentClasse"), {}, {}, T("EcnImpRessourceClasseIdentFormation"));
    // The formation is read again for each row and stands beside every class; a pupil without a
    // class this year gets neither.
    for (const std::string& c : ClassesDeLAnnee()) f.Valeurs(c, {}, {}, Lu(LireColonneEleveFormation));
    f.Libelles(T("EcnImpRessourceClasseIdentGroupes"), {}, {}, T("EcnImpRessourceClasseIdentOptions"));
    const std::vector<std::string> groupes = Decouper(Lu(LireColonneEleveGroupes), ", ");
    const std::vector<std::string> options = OptionsDeLAnnee(1, false);
    // Gives an empty text past the end, so lists of different lengths can be read with the same
    // row number.
    const auto de = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); };
    // At most three rows, filled downwards and then in a second cell. Five groups and two options
    // give max(3, 2) = 3 rows: groups 0 and 3, then 1 and 4, then 2 alone, with the options beside
    // the first two. Entries after the sixth are not printed.
    const size_t rangees = std::max(std::min<size_t>(groupes.size(), 3), std::min<size_t>(options.size(), 3));
    for (size_t i = 0; i < rangees; ++i) f.Valeurs(de(groupes, i), de(groupes, i + 3), {}, de(options, i), de(options, i + 3)).CinqCellules = 1;
    // Keeps one framed row under the headings when there is neither group nor option.
    if (rangees == 0) f.Blanche();
    f.Libelles(T("EcnImpRessourceClasseIdentB2i"), T("EcnImpRessourceClasseIdentASSR"), {}, T("EcnAffInfosEleveIdentEleveTitulaireAFPS")).CinqCellules = 1;
    f.Valeurs(Lu(LireNiveauB2IEleveCourant), Lu(LireNiveauASSREleveCourant), {},
              T(EleveEstTitulaireAFPS() ? "TvlEleveAFPSOui" : "TvlEleveAFPSNon"))
        .CinqCellules = 1;
    f.Libelles(T("EcnImpRessourceClasseIdentRegime"), {}, {}, T("EcnImpRessourceClasseIdentStatut"));
    std::string regime;
    LireRegimeEleveCourant(false, false, regime);
    f.Valeurs(regime, {}, {}, Lu(LireColonneEleveStatut));
    // A missing regime record counts as no meal offered; the text is then empty and its row is
    // left out. Only the two low bits of Genre matter here, one for each meal of the day.
    const auto r = LireEnregistrement<RegimeEleve>(e.AnneeCourante.Regime);
    const std::string repas = TexteRepasFicheEleve(r ? uint8_t(r->Genre & 3) : 0, e.Repas, JoursOuverts());
    if (!repas.empty()) f.Valeurs(repas).ColALarge = 1;
    f.Fin();
}

void BlocResponsables(TLignesFicheEleve& f, const Eleve& e) {
    f.Titre(kBlocResponsables, "EcnImpRessourceClasseIdentResponsables");
    const auto resp = LireEnregistrement<Responsables>(e.Responsables);
    // Also false without a record, and everything for the second guardian then stays empty,
    // headings included.
    const bool deux = resp && !resp->R[0].ResponsableUnique;
    // le responsable 2 à droite, seulement sans le drapeau du responsable unique
    const auto d = [deux](const std::string& t) { return deux ? t : std::string(); };
    // The rows inside are added only if the guardians' record can be made current, since the
    // readers take just the rank 1 or 2. The row about the children comes after this action and is
    // added either way.
    SurEnregistrement(UniteResponsables(), e.Responsables, [&] {
        // Reads the same detail for both guardians. The second is read in all cases, then blanked
        // by d when it must not show.
        const auto paire = [&](auto lire) { return std::pair{lire(1), d(lire(2))}; };
        f.Libelles(T("EcnImpRessourceClasseIdentNomPrenom"), {}, {}, d(T("EcnImpRessourceClasseIdentNomPrenom")));
        auto nom = [](uint32_t r) {
            return Rogner(LireCiviliteResponsable(r) + " " + LireNomResponsable(r) + " " + LirePrenomsResponsable(r));
        };
        auto [n1, n2] = paire(nom);
        f.Valeurs(n1, {}, {}, n2);
        f.Libelles(T("EcnImpRessourceClasseIdentAdresse"), {}, {}, d(T("EcnImpRessourceClasseIdentAdresse")));
        const auto adresse = [](uint32_t r) {
            std::vector<std::string> v;
            for (const std::string& l : {LireAdresse1Responsable(r), LireAdresse2Responsable(r), LireAdresse3Responsable(r),
                                         LireAdresse4Responsable(r)})
                if (!Rogner(l).empty()) v.push_back(l);
            return v;
        };
        const std::vector<std::string> a1 = adresse(1), a2 = deux ? adresse(2) : std::vector<std::string>();
        // One row for each line of the longer address; the shorter side is filled with empty text
        // so that both stay aligned.
        for (size_t k = 0; k < std::max(a1.size(), a2.size()); ++k)
            f.Valeurs(k < a1.size() ? a1[k] : std::string(), {}, {}, k < a2.size() ? a2[k] : std::string());
        auto ville = [](uint32_t r) { return LireCodePostalResponsable(r) + " " + LireVilleResponsable(r); };
        auto [v1, v2] = paire(ville);
        f.Valeurs(v1, {}, {}, v2);
        // Pointers into resp, null for an absent guardian, so each field below is reached only
        // after a test. They are valid as long as resp is.
        const BlocResponsable* b[2] = {resp ? &resp->R[0] : nullptr, resp && deux ? &resp->R[1] : nullptr};
        LigneFicheEleve& tel = f.Libelles(Deux("EcnAffInfosEleveRespTelFixe"), Deux("EcnAffInfosEleveRespTelPort"), {},
                                          d(Deux("EcnAffInfosEleveRespTelFixe")), d(Deux("EcnAffInfosEleveRespTelPort")));
        tel.CinqCellules = 1;
        // A box appears only beside a mobile number that is filled in, and its tick shows the
        // permission. The flags are set before the next line is added, while the reference still
        // stands for the last line.
        tel.SMSColB = b[0] && !b[0]->TelPortable.Texte().empty();
        tel.CocheGauche = b[0] && b[0]->AutorisationSMS;
        tel.SMSColE = b[1] && !b[1]->TelPortable.Texte().empty();
        tel.CocheDroite = b[1] && b[1]->AutorisationSMS;
        f.Valeurs(b[0] ? b[0]->TelFixe.Texte() : "", b[0] ? b[0]->TelPortable.Texte() : "", {}, b[1] ? b[1]->TelFixe.Texte() : "",
                  b[1] ? b[1]->TelPortable.Texte() : "")
            .CinqCellules = 1;
        // CocheGauche and CocheDroite serve the mail box here and the SMS box on the telephone
        // line: a line carries one kind of box, so one tick for each side is enough.
        LigneFicheEleve& mail = f.Libelles(Deux("TvlColonEMailCourt"), {}, {}, d(Deux("TvlColonEMailCourt")));
        mail.MailColA = b[0] && !b[0]->Email.Texte().empty();
        mail.CocheGauche = b[0] && b[0]->AutorisationEmail;
        mail.MailColD = b[1] && !b[1]->Email.Texte().empty();
        mail.CocheDroite = b[1] && b[1]->AutorisationEmail;
        f.Valeurs(b[0] ? b[0]->Email.Texte() : "", {}, {}, b[1] ? b[1]->Email.Texte() : "");
        f.Libelles(Deux("EcnAffInfosEleveRespIdentifiant"), {}, {}, d(Deux("EcnAffInfosEleveRespIdentifiant")));
        // l'identifiant comme la liste des responsables le montre : vide en mode professeur
        const auto login = [](uint32_t r) { return LireNomResponsable(r).empty() ? std::string() : LoginAfficheListeResponsable(r); };
        auto [l1, l2] = paire(login);
        f.Valeurs(l1, {}, {}, l2);
        f.Libelles(T("EcnImpRessourceClasseIdentSituation"), {}, {}, d(T("EcnImpRessourceClasseIdentSituation")));
        auto [s1, s2] = paire(LireSituationResponsable);
        f.Valeurs(s1, {}, {}, s2);
        f.Libelles(T("EcnImpRessourceClasseIdentCategorieSocioProfressionnelle"), {}, {},
                   d(T("EcnImpRessourceClasseIdentCategorieSocioProfressionnelle")));
        auto [c1, c2] = paire(LireCategorieResponsable);
        f.Valeurs(c1, {}, {}, c2);
    });
    f.Blanche();
    // The separator flag draws a grey line above this heading and sets the children apart from the
    // guardians.
    f.Libelles(T("EcnImpRessourceClasseIdentSituationEnfantsACharge")).Separateur = 1;
    LigneFicheEleve& enfants = f.Valeurs(resp ? TexteEnfantsFicheEleve(resp->NbEnfantsACharge, resp->NbEnfantsSecondDegre, resp->NbEnfantsDansEts)
                                              : T("TvlConstAucun"));
    // The sentence with the counts can be long and takes the full width of the frame; the single
    // word for none keeps the normal cell.
    enfants.ColALarge = resp && resp->NbEnfantsACharge != 0;
    f.Fin();
}

void BlocContacts(TLignesFicheEleve& f) {
    f.Titre(kBlocContacts, "EcnImpRessourceClasseIdentContactUrgence");
    bool aucun = true;
    for (int32_t numero = 1; numero <= 3; ++numero) {
        // A successful search also places TelephoneCourant on the entry, so it must come before
        // the read. A missing number is skipped without leaving a gap: with only contact 3 filled
        // in, it is printed first.
        if (!ChercherTelephoneEleve(numero)) continue;
        const TelephoneEleve& t = TelephoneCourant();
        f.Libelles(T("EcnImpRessourceClasseIdentNom"), {}, T("EcnImpRessourceClasseIdentNoPersonnel"), {},
                   T("EcnImpRessourceClasseIdentNoProfessionnel"));
        f.Valeurs(t.Nom.Texte(), {}, t.Domicile.Texte(), {}, t.Bureau.Texte());
        aucun = false;
    }
    // Without any contact, an empty framed row still separates the title from the bottom edge.
    if (aucun) f.Blanche();
    f.Fin();
}

void BlocAnneePrecedente(TLignesFicheEleve& f, const Eleve& e, uint32_t parPage) {
    // The seven lines are the title, the blank under it, four rows and the bottom edge, kept
    // together on one page. With 50 lines to a page and 47 used, 3 remain: three empty lines are
    // added and the name is repeated at the top of the next page.
    if (f.Restantes(parPage) < 7) {
        f.CompleterPage(parPage);
        f.EnTete(e.Nom.Texte() + " " + e.Prenom.Texte());
    }
    f.Titre(kBlocAnneePrecedente, "EcnImpRessourceClasseIdentAnneePrecedente");
    f.Libelles(T("EcnImpRessourceClasseIdentFormation"), T("EcnImpRessourceClasseIdentClasse"), {},
               T("EcnImpRessourceClasseIdentOptions"))
        .CinqCellules = 1;
    // Only subjects with both a code and a label are kept. Six places are read below, so the list
    // is padded or cut to six: 0 to 2 run down cell D and 3 to 5 down cell E.
    std::vector<std::string> options = OptionsDeLAnnee(0, true);
    options.resize(6);
    f.Valeurs(Lu(LireColonneEleveDernForma), Lu(LireColonneEleveDernClasse), {}, options[0], options[3]).CinqCellules = 1;
    // A mixed line: its left half is a heading while its right half goes on with the options begun
    // on the row above.
    LigneFicheEleve& etb = f.Ajouter(kFicheEleveLibelleAValeurs);
    etb.ColA.Affecter(T("EcnImpRessourceClasseIdentEtablissement"));
    etb.ColD.Affecter(options[1]);
    etb.ColE.Affecter(options[4]);
    etb.CinqCellules = 1;
    f.Valeurs(Lu(LireColonneEleveEtbPrece), {}, {}, options[2], options[5]).CinqCellules = 1;
    // The name of the establishment spreads up to column 5, so the empty cell B must not be drawn
    // over it.
    f.Lignes.back().SansColB = 1;
    f.Fin();
}

void BlocEntreprise(TLignesFicheEleve& f, const Eleve& e, uint32_t parPage) {
    const auto ent = LireEnregistrement<Entreprise>(e.Entreprise);
    const auto m = LireEnregistrement<MaitreDeStage>(e.MaitreStage);
    // Either the company or the tutor is enough for the block to appear; the values of the missing
    // one are printed empty.
    if (!ent && !m) return;
    // The block adds eleven lines: title, blank, eight rows and the bottom edge. Asking for twelve
    // keeps them on one page.
    if (f.Restantes(parPage) < 12) {
        f.CompleterPage(parPage);
        f.EnTete(e.Nom.Texte() + " " + e.Prenom.Texte());
    }
    std::vector<std::string> adresse;
    if (ent) {
        for (const auto& l : ent->Adresse)
            if (!Rogner(l.Texte()).empty()) adresse.push_back(l.Texte());
        const std::string ville = Rogner(ent->CodePostal.Texte() + " " + ent->Ville.Texte());
        if (!ville.empty()) adresse.push_back(ville);
    }
    // The address, with the town after its other lines, runs down the left half beside the tutor's
    // details. Its five places are read below without a test, so they must exist.
    adresse.resize(5);
    // Applies a field reader to the tutor, or gives an empty text when there is none, which saves
    // a test in each cell.
    const auto sm = [&m](auto champ) { return m ? champ(*m) : std::string(); };
    f.Titre(kBlocEntreprise, "EcnImpRessourceClasseIdentEntreprise");
    f.Libelles(T("EcnAffMaitreDeStageRaisonSociale") + " : ", {}, {}, T("EcnImpRessourceClasseIdentNomPrenom"));
    f.Valeurs(ent ? ent->RaisonSociale.Texte() : "", {}, {},
              sm([](const MaitreDeStage& x) { return Rogner(x.Nom.Texte() + " " + x.Prenoms.Texte()); }));
    LigneFicheEleve& mail = f.Libelles(T("EcnImpRessourceClasseIdentAdresse"), {}, {}, Deux("TvlColonEMailCourt"));
    mail.MailColD = m && !m->Email.Texte().empty();
    mail.CocheDroite = m && m->DestinataireEmail;
    f.Valeurs(adresse[0], {}, {}, sm([](const MaitreDeStage& x) { return x.Email.Texte(); }));
    // The reverse mix: an address value on the left and headings on the right, the telephone
    // headings being left out without a tutor.
    LigneFicheEleve& tel = f.Ajouter(kFicheEleveValeurALibelles);
    tel.ColA.Affecter(adresse[1]);
    if (m) {
        tel.ColD.Affecter(Deux("EcnAffInfosEleveRespTelFixe"));
        tel.ColE.Affecter(Deux("EcnAffInfosEleveRespTelPort"));
    }
    tel.CinqCellules = 1;
    f.Valeurs(adresse[2], {}, {}, sm([](const MaitreDeStage& x) { return x.TelFixe.Texte(); }),
              sm([](const MaitreDeStage& x) { return x.TelPort.Texte(); }))
        .CinqCellules = 1;
    LigneFicheEleve& id = f.Ajouter(kFicheEleveValeurALibelles);
    id.ColA.Affecter(adresse[3]);
    id.ColD.Affecter(Deux("EcnAffInfosEleveEntrepIdentifiant"));
    // l'identifiant comme les listes : vide en mode professeur
    f.Valeurs(adresse[4], {}, {},
              sm([](const MaitreDeStage& x) { return ModeEnseignant() ? std::string() : TLogin::Decoder(x.LoginCrypte.Texte()); }));
    // No empty line follows, because this is the last block of a sheet.
    f.Fin(false);
}

} // namespace

// ---- les lignes -------------------------------------------------------------------------------------

LigneFicheEleve& TLignesFicheEleve::Ajouter(uint8_t type) {
    // Each line carries its block and its pupil, because drawing comes later and works from the
    // line alone: the block decides the cell widths and the pupil number finds the photo. The
    // reference returned is meant to be used before the next line is added.
    LigneFicheEleve l{};
    l.Bloc = bloc_;
    l.Eleve = eleve_;
    l.Type = type;
    Lignes.push_back(l);
    return Lignes.back();
}

namespace {
LigneFicheEleve& Cellules(LigneFicheEleve& l, const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                          const std::string& e) {
    l.ColA.Affecter(a);
    l.ColB.Affecter(b);
    l.ColC.Affecter(c);
    l.ColD.Affecter(d);
    l.ColE.Affecter(e);
    return l;
}
} // namespace

LigneFicheEleve& TLignesFicheEleve::Libelles(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                                             const std::string& e) {
    return Cellules(Ajouter(kFicheEleveLibelles), a, b, c, d, e);
}

LigneFicheEleve& TLignesFicheEleve::Valeurs(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                                            const std::string& e) {
    return Cellules(Ajouter(kFicheEleveValeurs), a, b, c, d, e);
}

// The block changes before the title line is added, so the title and the lines up to the next
// title carry it. The empty line under it gives the larger title text the second row over which it
// is drawn.
void TLignesFicheEleve::Titre(uint8_t bloc, const char* cle) {
    bloc_ = bloc;
    Ajouter(kFicheEleveTitre).Titre.Affecter(TraduireCle(cle));
    Vide();
}

void TLignesFicheEleve::Fin(bool suivieDUneVide) {
    Ajouter(kFicheEleveFin);
    if (suivieDUneVide) Vide();
}

void TLignesFicheEleve::EnTete(const std::string& nom) { Ajouter(kFicheEleveEnTete).Titre.Affecter(nom); }

// On an exact page boundary a whole page is free, not zero lines: with 50 to a page, 100 lines
// give 50 and 97 give 3. A page size of 0 gives 0 and avoids a division by zero.
uint32_t TLignesFicheEleve::Restantes(uint32_t parPage) const {
    if (parPage == 0) return 0;
    return parPage - uint32_t(Lignes.size() % parPage);
}

// Adds nothing when the last page is already full, so two sheets are never parted by an empty page
// of its making. The modulo needs the test for 0.
void TLignesFicheEleve::CompleterPage(uint32_t parPage) {
    if (parPage == 0) return;
    while (Lignes.size() % parPage != 0) Vide();
}

// ---- les textes -------------------------------------------------------------------------------------

std::string TexteNaissanceFicheEleve(double naissance, double maintenant) {
    // Zero or less is no birth date, and the adult or minor wording is then left out as well.
    if (naissance <= 0) return {};
    return DateEnTexteCourt(naissance) + "  " +
           TraduireCle(EleveEstMajeur(naissance, maintenant) ? "EcnImpRessourceClasseIdentMajeur" : "EcnImpRessourceClasseIdentMineur");
}

// offerts and the entries of repas are bit masks, 1 for midday and 2 for evening. repas starts on
// Monday at index 0 while jours counts from 1 for Sunday, hence the shift by 5.
std::string TexteRepasFicheEleve(uint8_t offerts, const uint8_t repas[7], const std::vector<int32_t>& jours) {
    offerts &= 3;
    if (offerts == 0) return {};
    const bool deux = offerts == 3;
    const std::string base = TraduireCle(deux ? "EcnImpRessourceClasseIdentRepas"
                                              : offerts == 1 ? "EcnImpRessourceClasseIdentRepasMidi" : "EcnImpRessourceClasseIdentRepasSoir");
    // Meals that are not offered are masked out before comparing. With both offered and two open
    // days holding 3 and 1, the first day makes aucun false and the second makes tous false, so
    // the days are listed: the first with both letters, the second with the midday letter.
    bool tous = true, aucun = true;
    for (int32_t j : jours) {
        const uint8_t pris = repas[(j + 5) % 7] & offerts;
        tous = tous && pris == offerts;
        aucun = aucun && pris == 0;
    }
    if (tous) return base + (deux ? " " + TraduireCle("EcnImpRessourceClasseIdentMidiEtSoir") : std::string()) + " " +
                     TraduireCle("EcnImpRessourceClasseIdentTousLesJours");
    if (aucun) return TraduireCle("EcnImpRessourceClasseIdentAucunRepas");
    std::string t = base + " : ";
    bool premier = true;
    for (int32_t j : jours) {
        const uint8_t pris = repas[(j + 5) % 7] & offerts;
        if (pris == 0) continue;
        // le 31 décembre 1899 (jour 1) était un dimanche
        t += (premier ? "" : ", ") + FormaterDateHeure("dddd", double(j));
        premier = false;
        // With one kind of meal offered the opening words already name it, so no letter follows
        // the day.
        if (!deux) continue;
        t += " (";
        if (pris & 1) t += TraduireCle("EcnImpRessourceClasseIdentLettreMidi");
        if (pris == 3) t += ", ";
        if (pris & 2) t += TraduireCle("EcnImpRessourceClasseIdentLettreSoir");
        t += ")";
    }
    return t;
}

// n counts the children, s those in secondary education and e those in the establishment; below 2
// the singular is used. The joining word depends on what came before: 3, 1, 2 puts "Dont" before a
// singular 1 and "ET" before a plural 2, whereas 3, 0, 2 puts "Dont" before the 2.
std::string TexteEnfantsFicheEleve(int32_t n, int32_t s, int32_t e) {
    if (n == 0) return TraduireCle("TvlConstAucun");
    const auto scolarise = [](int32_t k) {
        return TraduireCle(k < 2 ? "EcnImpRessourceClasseIdentScolarise" : "EcnImpRessourceClasseIdentScolarises");
    };
    std::string t = std::to_string(n) + " " + TraduireCle(n < 2 ? "EcnImpRessourceClasseIdentEnfantACharge" : "EcnImpRessourceClasseIdentEnfantsACharge");
    if (s > 0)
        t += " " + TraduireCle("EcnImpRessourceClasseIdentDont") + " " + std::to_string(s) + " " + scolarise(s) + " " +
             TraduireCle("EcnImpRessourceClasseIdentSecondDegre");
    if (e > 0)
        t += " " + TraduireCle(s > 0 ? "EcnImpRessourceClasseIdentET" : "EcnImpRessourceClasseIdentDont") + " " + std::to_string(e) + " " +
             scolarise(e) + " " + TraduireCle("EcnImpRessourceClasseIdentEnfantsEtablissement");
    return t;
}

// The identity block is always printed and the others follow their options. Everything happens
// inside SurEleve, because the blocks read the current pupil; its result tells the caller whether
// a sheet was built.
bool AjouterFicheEleve(TLignesFicheEleve& f, uint32_t eleve, const OptionsFicheEleve& o, uint32_t parPage, double maintenant) {
    return SurEleve(eleve, [&] {
        const Eleve& e = EleveCourant();
        // Must come before the first line, since Ajouter copies the pupil number into each one.
        f.ChangerEleve(eleve);
        f.EnTete(e.Nom.Texte() + " " + e.Prenom.Texte());
        BlocIdentite(f, e, o, maintenant);
        if (o.Scolarite) BlocScolarite(f, e);
        if (o.Responsables) BlocResponsables(f, e);
        if (o.Contacts) BlocContacts(f);
        // This block and the next may start a new page to stay whole, which is why they need the
        // page size.
        if (o.AnneePrecedente) BlocAnneePrecedente(f, e, parPage);
        if (o.Entreprise) BlocEntreprise(f, e, parPage);
    });
}

// ---- le dessin --------------------------------------------------------------------------------------

namespace {

// Une cellule : libellé ou valeur raccourci d'un "." pour tenir, puis sa case quand elle en a une.
void Cellule(TCanvas& c, const TRect& r, const std::string& texte, bool libelle, int caseAFaire, bool cochee) {
    std::string t = texte;
    const int taille = c.Font.Size();
    // The font is set first because both the cut and the measured width depend on it: headings are
    // one size smaller, values are bold.
    c.Font.SetSize(libelle ? taille - 1 : taille);
    c.Font.SetStyle(libelle ? 0 : fsBold);
    TQRVCLBande::TronquerTexte(t, c, r, ".", 0);
    // la case suit le libellé sans blanc : sa parenthèse porte déjà le sien
    const int x = r.Left + c.TextWidth(t);
    // The base font is given back before the text is written; EcrireTexteFiche learns from its
    // last argument whether it is a heading.
    c.Font.SetSize(taille);
    c.Font.SetStyle(0);
    EcrireTexteFiche(c, r, t, libelle);
    // 0 is no box, 1 the SMS box and 2 the mail box.
    if (caseAFaire == 0) return;
    c.Font.SetSize(taille - 1);
    DessinerCaseFiche(c, r, x, cochee, caseAFaire == 1 ? "EcnImpRessourceClasseIdentDestSMS" : "EcnImpRessourceClasseIdentDestMail");
    c.Font.SetSize(taille);
}

// Relies on the types of the text lines having consecutive values; a new type numbered between
// them would get side borders and cells too.
bool EstCadre(uint8_t type) { return type >= kFicheEleveLibelles && type <= kFicheEleveValeurALibelles; }

} // namespace

namespace {

void DefinirColonnesFicheEleve(TQRVCLBande& bande, TQRVCLReport& rapport, TLignesImpression<LigneFicheEleve>& lignes, bool photo) {
    // A unit scaled so that 1900 of them make ten times the width between the margins. The eight
    // columns take 50 + 50 + 400 + 300 + 180 + 420 + 430 + 50 = 1880 of them.
    const double u = (rapport.PageWidth() - rapport.LeftMargin() - rapport.RightMargin()) * 10 / 1900;
    // Gives null for a title row, a row that was not read and an empty line, so each column
    // function can stop at once. It keeps a reference to lignes, which must outlive the columns
    // added to the band.
    auto lue = [&lignes](const TEtatLigne& etat) -> const LigneFicheEleve* {
        if (etat.LigneTitre || !etat.LigneLue || !lignes.Existe()) return nullptr;
        const LigneFicheEleve& l = lignes.Courante();
        return l.Type == kFicheEleveVide ? nullptr : &l;
    };
    // 1 : en-tête, titres de bloc et photo
    bande.AjouterColonneMethode(0, 0, 50 * u, [&rapport, lue, photo](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                                      TRect& rect) {
        const LigneFicheEleve* l = lue(etat);
        if (!l || (l->Type != kFicheEleveEnTete && l->Type != kFicheEleveTitre)) return;
        TRect r = rect;
        // This column is only 50 units wide, so the rectangle is stretched over all eight to hold
        // the text.
        b.CalculerPositionColonnes(r, 1, 8);
        const int taille = c.Font.Size();
        c.Font.SetColor(clBlack);
        c.Font.SetStyle(fsBold);
        // The canvas is shared with the other columns: its transparency, size and style are put
        // back at the end, or the following cells would inherit those of the title.
        const bool transparent = c.TransparentText;
        c.TransparentText = true;
        // The header is drawn over its own row and the one above, a block title over its own and
        // the one below, which makes room for the larger text.
        if (l->Type == kFicheEleveEnTete) {
            b.CalculerPositionLignes(r, ligne - 1, ligne);
            c.Font.SetSize(taille + 6);
            c.DrawText(l->Titre.Texte(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else {
            b.CalculerPositionLignes(r, ligne, ligne + 1);
            c.Font.SetSize(taille + 4);
            c.DrawText(l->Titre.Texte(), r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            TRect cadre = r;
            // The top edge of the frame starts beyond the title, at 1.6 times its width, and a
            // third of the way down: a title 100 wide leaves the edge starting at 160. The left
            // side and the bottom come from the lines that follow.
            cadre.Left += int(std::ceil(1.6 * c.TextWidth(l->Titre.Texte())));
            cadre.Top += r.Height() / 3;
            TQRVCLBande::TracerBordsCellule(c, cadre, bcHaut | bcDroite, clBlack);
            if (l->Bloc == kBlocIdentite && photo) {
                TFluxMemoire flux;
                // The photo is found through the number kept in the line and drawn in the
                // rectangle beside the title; if none can be read, nothing is drawn there.
                if (LirePhotoEleve(l->Eleve, flux)) DessinerPhotoFiche(rapport, c, cadre, flux.EnOctets());
            }
        }
        c.TransparentText = transparent;
        c.Font.SetSize(taille);
        c.Font.SetStyle(0);
    });
    // 2 : le côté gauche du cadre, son bas, et les rangées blanches
    bande.AjouterColonneMethode(0, 0, 50 * u, [lue](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
        const LigneFicheEleve* l = lue(etat);
        if (!l) return;
        if (EstCadre(l->Type)) TQRVCLBande::TracerBordsCellule(c, rect, bcGauche, clBlack);
        if (l->Type == kFicheEleveFin) TQRVCLBande::TracerBordsCellule(c, rect, bcGauche | bcBas, clBlack);
        // A blank framed row gets both its sides here, from one rectangle stretched over columns 2
        // to 8.
        if (l->Type == kFicheEleveBlanche) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 2, 8);
            TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcDroite, clBlack);
        }
    });
    // 3 à 7 : les cinq cellules
    const auto cellule = [lue](int colonne) {
        return [lue, colonne](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            const LigneFicheEleve* l = lue(etat);
            if (!l) return;
            // le bas du cadre sous chaque colonne, étendue ou non
            if (l->Type == kFicheEleveFin) {
                TQRVCLBande::TracerBordsCellule(c, rect, bcBas, clBlack);
                return;
            }
            if (!EstCadre(l->Type)) return;
            const uint8_t bloc = l->Bloc;
            const bool cinq = l->CinqCellules != 0;
            // The cell is drawn from column de to column a. dessinee turns false where this block
            // does not use the column or a neighbour already covers it.
            int de = colonne, a = colonne;
            bool dessinee = true;
            switch (colonne) {
            // How far cell A spreads depends on the block. For the guardians it goes to 8 with
            // ColALarge, otherwise to 3 in a five-cell row and to 5 in the rest, so a name takes
            // the whole left half while two telephone numbers share it.
            case 3:
                if (bloc == kBlocIdentite) a = l->ColALarge ? 5 : 3;
                else if (bloc == kBlocScolarite || bloc == kBlocResponsables) a = l->ColALarge ? 8 : cinq ? 3 : 5;
                else if (bloc == kBlocContacts) a = 4;
                else if (bloc == kBlocAnneePrecedente) a = l->ColALarge ? 8 : 5;
                else a = 5;
                break;
            // For schooling and the previous year the comma joins two assignments: a becomes 5
            // even when the cell is not drawn, which is harmless because the function then returns
            // before using it.
            case 4:
                if (bloc == kBlocIdentite) a = l->ColBLarge ? 5 : 4;
                else if (bloc == kBlocScolarite || bloc == kBlocAnneePrecedente) dessinee = cinq && !l->SansColB, a = 5;
                else if (bloc == kBlocResponsables) a = 5;
                else dessinee = false;
                break;
            // Two blocks draw this column: identity, as a cell of its own, and contacts, where the
            // home number spreads over columns 5 and 6.
            case 5:
                if (bloc == kBlocContacts) a = 6;
                else dessinee = bloc == kBlocIdentite;
                break;
            // Contacts leave this column to the home number. Elsewhere cell D takes the whole
            // right half, up to 8, unless the row has five cells and column 7 needs its place.
            case 6:
                dessinee = bloc != kBlocContacts;
                if (!cinq) a = 8;
                break;
            case 7:
                if (bloc == kBlocScolarite || bloc == kBlocAnneePrecedente || bloc == kBlocEntreprise) dessinee = cinq;
                else dessinee = bloc != kBlocIdentite;
                break;
            }
            if (!dessinee) return;
            TRect r = rect;
            if (a != de) b.CalculerPositionColonnes(r, de, a);
            const ShortString<200>* textes[] = {&l->ColA, &l->ColB, &l->ColC, &l->ColD, &l->ColE};
            const std::string texte = textes[colonne - 3]->Texte();
            // les libellés : colA et colB pour les types 1 et 3, colD et colE pour 1 et 4, colC pour 1
            bool libelle = l->Type == kFicheEleveLibelles;
            if (colonne <= 4) libelle = libelle || l->Type == kFicheEleveLibelleAValeurs;
            if (colonne >= 6) libelle = libelle || l->Type == kFicheEleveValeurALibelles;
            int caseAFaire = 0;
            bool cochee = false;
            // Boxes hang on headings; on a value the flags have no effect. Columns 3 and 4 take
            // the left tick, 6 and 7 the right one.
            if (libelle) {
                if (colonne == 3 && l->MailColA) caseAFaire = 2, cochee = l->CocheGauche;
                if (colonne == 4 && l->SMSColB) caseAFaire = 1, cochee = l->CocheGauche;
                if (colonne == 6 && l->MailColD) caseAFaire = 2, cochee = l->CocheDroite;
                if (colonne == 7 && l->SMSColE) caseAFaire = 1, cochee = l->CocheDroite;
            }
            Cellule(c, r, texte, libelle, caseAFaire, cochee);
            // Drawn after the text and measured from rect, the cell before stretching, so the line
            // runs over columns 3 to 7 whatever width was chosen for the text.
            if (colonne == 3 && l->Separateur) {
                TRect s = rect;
                b.CalculerPositionColonnes(s, 3, 7);
                TQRVCLBande::TracerBordsCellule(c, s, bcHaut, clGray);
            }
        };
    };
    // Widths of columns 3 to 7 in the unit u; the index plus 3 is the column number given to the
    // drawing function.
    const double largeurs[] = {400, 300, 180, 420, 430};
    for (int i = 0; i < 5; ++i) bande.AjouterColonneMethode(0, 0, largeurs[i] * u, cellule(i + 3));
    // 8 : le côté droit du cadre
    bande.AjouterColonneMethode(0, 0, 50 * u, [lue](TQRVCLBande&, int32_t, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
        const LigneFicheEleve* l = lue(etat);
        if (!l) return;
        if (EstCadre(l->Type)) TQRVCLBande::TracerBordsCellule(c, rect, bcDroite, clBlack);
        if (l->Type == kFicheEleveFin) TQRVCLBande::TracerBordsCellule(c, rect, bcBas | bcDroite, clBlack);
    });
}

} // namespace

// ---- la fiche ---------------------------------------------------------------------------------------

OptionsFicheEleve& OptionsImpFicheEleve() {
    // Created at first use and kept until the program ends, so it outlives the forms and their
    // check boxes can hold references to its fields.
    static OptionsFicheEleve o;
    return o;
}

TFicheImpRessourceClasseIdent::TFicheImpRessourceClasseIdent(QWidget* owner, uint8_t mode, std::function<DemandeFicheEleve()> lot)
    : TForm(owner), mode_(mode), lot_(std::move(lot)) {
    setObjectName("FicheImpRessourceClasseIdent");
    QRVCLImprimante1 = CreerPanneauFicheIdentite(this, QRVCLReport1);
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = kCoeffLignes;
    GroupBoxContenu = vcl::Child<QGroupBox>(this, "GroupBoxContenu").Bounds(0, 0, 440, 130);
    GroupBoxContenu->hide();
    OptionsFicheEleve& o = OptionsImpFicheEleve();
    // The boxes are 18 high and stacked from 18 downwards: the sixth starts at 108 and ends at
    // 126, inside the 130 of the group.
    int y = 18;
    const auto caseOption = [&](const char* nom, bool& option) {
        QCheckBox* b = vcl::Child<QCheckBox>(GroupBoxContenu, nom).Bounds(10, y, 420, 18);
        y += 18;
        // Keeps a reference to one field of the shared options, so a tick takes effect at once,
        // without a separate step to collect the boxes.
        QObject::connect(b, &QCheckBox::toggled, [&option](bool coche) { option = coche; });
        return b;
    };
    CheckBoxPhotoEleve = caseOption("CheckBoxPhotoEleve", o.Photo);
    CheckBoxScolarite = caseOption("CheckBoxScolarite", o.Scolarite);
    CheckBoxResponsables = caseOption("CheckBoxResponsables", o.Responsables);
    CheckBoxContact = caseOption("CheckBoxContact", o.Contacts);
    CheckBoxAnneePrec = caseOption("CheckBoxAnneePrec", o.AnneePrecedente);
    CheckBoxEntreprise = caseOption("CheckBoxEntreprise", o.Entreprise);
    RelierFicheImpression(this);
    // lot_ may be empty, and the request then keeps its initial state.
    if (lot_) demande_ = lot_();
    ChargerOptions();
}

TFicheImpRessourceClasseIdent::~TFicheImpRessourceClasseIdent() = default;

void TFicheImpRessourceClasseIdent::ChargerOptions() {
    OptionsFicheEleve& o = OptionsImpFicheEleve();
    // Without saved properties the values come from a freshly built OptionsFicheEleve, which also
    // supplies the fallback for each name. The names must match those written by FormClose, or an
    // option would not come back.
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpFicheEleve);
    const OptionsFicheEleve d;
    o.Photo = p ? p->LireBooleen("Opt_PhotoEleve", d.Photo) : d.Photo;
    o.Scolarite = p ? p->LireBooleen("BAvecScolarite", d.Scolarite) : d.Scolarite;
    o.Responsables = p ? p->LireBooleen("BAvecResponsable", d.Responsables) : d.Responsables;
    o.Contacts = p ? p->LireBooleen("BAvecContact", d.Contacts) : d.Contacts;
    o.AnneePrecedente = p ? p->LireBooleen("BAvecAnneePrec", d.AnneePrecedente) : d.AnneePrecedente;
    o.Entreprise = p ? p->LireBooleen("BAvecEntreprise", d.Entreprise) : d.Entreprise;
}

void TFicheImpRessourceClasseIdent::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    OuvrirPanneauImpression(*this, p, 496, mode_ == 1 ? 425 - 125 : 425, TraduireCle("EcnImpRessourceClasseIdentImpressionFicheEleve"));
    ChargerPanneauImpression(p, kOptionsImpFicheEleve);
    // The options are loaded again before the boxes are set from them below. The request is
    // renewed as well, because the selection may have changed since the form was built.
    ChargerOptions();
    if (lot_) demande_ = lot_();
    p.AfficherRessourceTout(false);
    p.DefinirLibelleSelection(TraduireCle("TvlRepImpressionElevesSelectionnes"));
    // Coming from the pupils' screen there is nothing to choose, so the choice is hidden;
    // ElevesAImprimer then takes the selection whatever the radio buttons say.
    if (demande_.DeQuelEcran == DemandeFicheEleve::Eleves) {
        p.SetRessourcesAffichage(false);
    } else {
        p.DefinirLibelleExtraction(TraduireCle(demande_.DeQuelEcran == DemandeFicheEleve::Classes
                                                   ? "TvlRepImpressionLesElevesDesClasseSelectionnees"
                                                   : "TvlRepImpressionLesElevesDesGroupeSelectionnes"));
    }
    p.DefinirNombreSelection(int32_t(demande_.Selection.size()), true);
    p.DefinirNombreExtraction(int32_t(demande_.Extraction.size()), true);
    GroupBoxContenu->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionContenu") + " "));
    const OptionsFicheEleve& o = OptionsImpFicheEleve();
    // The values are copied into the table before any box changes, since setChecked can fire the
    // handler that writes to the same options.
    const std::pair<QCheckBox*, std::pair<const char*, bool>> cases[] = {
        {CheckBoxPhotoEleve, {"EcnModelesBulletinsAjouterPhotoEleve", o.Photo}},
        {CheckBoxScolarite, {"EcnImpRessourceClasseIdentCheckBoxScolarite", o.Scolarite}},
        {CheckBoxResponsables, {"EcnImpRessourceClasseIdentCheckBoxResponsable", o.Responsables}},
        {CheckBoxContact, {"EcnImpRessourceClasseIdentCheckBoxContact", o.Contacts}},
        {CheckBoxAnneePrec, {"EcnImpRessourceClasseIdentCheckBoxAnneePrec", o.AnneePrecedente}},
        {CheckBoxEntreprise, {"EcnImpRessourceClasseIdentCheckBoxEntreprise", o.Entreprise}},
    };
    for (const auto& [b, c] : cases) {
        b->setText(AnsiToQString(TraduireCle(c.first)));
        b->setChecked(c.second);
    }
    p.AjouterControleMiseEnPage(GroupBoxContenu);
}

void TFicheImpRessourceClasseIdent::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpFicheEleve);
    if (!p) return;
    // Emptying drops what was saved under the key, so the panel's settings and the sheet's own
    // options must both be written again afterwards.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    const OptionsFicheEleve& o = OptionsImpFicheEleve();
    p->AjouterBooleen("Opt_PhotoEleve", o.Photo);
    p->AjouterBooleen("BAvecScolarite", o.Scolarite);
    p->AjouterBooleen("BAvecResponsable", o.Responsables);
    p->AjouterBooleen("BAvecContact", o.Contacts);
    p->AjouterBooleen("BAvecAnneePrec", o.AnneePrecedente);
    p->AjouterBooleen("BAvecEntreprise", o.Entreprise);
}

void TFicheImpRessourceClasseIdent::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetSelectionPortrait(true);
    EnteteSansPiedImpression(*QRVCLImprimante1, false, "");
}

void TFicheImpRessourceClasseIdent::QRVCLImprimante1ClickButton(uint32_t bouton) {
    if (bouton == 3) {
        Close();
        return;
    }
    // The PDF button is passed on as 2. The 0 names no particular pupil and leaves the choice to
    // the panel.
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) Imprimer(bouton == 1 ? 1 : 2, 0);
}

std::vector<uint32_t> TFicheImpRessourceClasseIdent::ElevesAImprimer() const {
    // A pupil given to Imprimer comes before the panel's choice. With neither radio choice ticked
    // the list is empty and no sheet is built.
    if (eleve_) return {eleve_};
    const TQRVCLImprimante& p = *QRVCLImprimante1;
    if (p.RessourceSelection() || demande_.DeQuelEcran == DemandeFicheEleve::Eleves) return demande_.Selection;
    if (p.RessourceExtraction()) return demande_.Extraction;
    return {};
}

bool TFicheImpRessourceClasseIdent::Imprimer(uint32_t bouton, uint32_t eleve) {
    // Kept for ElevesAImprimer and rewritten at each call, so a later call with 0 goes back to the
    // panel's choice.
    eleve_ = eleve;
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // Outside mode 0 the request is renewed and ImprimerSelection decides between selection and
    // extraction; mode 2 also loads the saved options again. This must happen before
    // ElevesAImprimer reads the radio buttons.
    if (mode_ != 0) {
        if (mode_ == 2) ChargerOptions();
        if (lot_) demande_ = lot_();
        p.SetRessourceSelection(ImprimerSelection);
        p.SetRessourceExtraction(!ImprimerSelection);
    }
    if (bouton == 3) {
        Close();
        return false;
    }
    PassageImpression passage;
    passage.TitreDocument = "Tavelin - " + TraduireCle("EcnImpRessourceClasseIdentTitreDocument");
    if (eleve) {
        std::string nom;
        LireNomPrenomEleve(eleve, nom);
        passage.TitreDocument += " - " + nom;
    }
    passage.LignesFixes = 1;
    passage.SansPatience = eleve != 0;
    // les élèves lus avant la fenêtre d'attente, qui désactive le panneau
    const std::vector<uint32_t> eleves = ElevesAImprimer();
    // A copy, so that all the sheets of one run are filled with the same blocks.
    const OptionsFicheEleve options = OptionsImpFicheEleve();
    // Receives the number of lines to a page, which the padding and the page breaks depend on. It
    // captures locals by reference, so it must not be called once Imprimer has returned.
    passage.Remplir = [&](uint32_t parPage) {
        TLignesFicheEleve f;
        // Taken once, so that adult or minor is judged at the same moment for every pupil of the
        // run.
        const double maintenant = Maintenant();
        for (uint32_t e : eleves) {
            // un élève supprimé par un autre poste n'a pas de fiche
            if (!AjouterFicheEleve(f, e, options, parPage, maintenant)) continue;
            // Each sheet of a batch is padded so that the next pupil starts on a new page; a
            // single pupil has nobody after him.
            if (!eleve) f.CompleterPage(parPage);
        }
        for (const LigneFicheEleve& l : f.Lignes) {
            LigneFicheEleve& n = lignes_.Nouvelle();
            // Copying the built line over the new one would erase the number that Nouvelle gave
            // it, so the number is set aside and put back.
            const uint32_t numero = n.Numero;
            n = l;
            n.Numero = numero;
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, bouton == 1, lignes_, passage);
    return DernierPassage.Pages > 0;
}

void TFicheImpRessourceClasseIdent::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns are defined afresh at each call, so the old ones go first or they would pile up.
    // At page 0 the band is left without columns.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    DefinirColonnesFicheEleve(*bande, QRVCLReport1, lignes_, OptionsImpFicheEleve().Photo);
}

bool TFicheImpRessourceClasseIdent::QRVCLReport1Lire(uint32_t ligne) {
    // Places lignes_ on the row about to be drawn; the column functions then read it through
    // Courante.
    lignes_.Lire(ligne);
    return false;
}

} // namespace tvl
