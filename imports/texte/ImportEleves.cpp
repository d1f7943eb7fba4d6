/*
 * Imports pupils in two stages: the line handlers only collect records in the shared pass state,
 * and the end handler applies them one after another. A line updates the pupil it matches exactly,
 * creates a new one, or stages an image beside a similar pupil for the user to decide. After the
 * last line the correspondence screen settles the staged images, then the update screen handles
 * the proposed class and group changes. Table searches leave their result as the current record,
 * which NumeroCourant and the Courant accessors then read, so a search and the use of its result
 * must stay together.
 */
#include "imports/texte/ImportEleves.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ImportGroupesEleves.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"

namespace tvl {

namespace {

// source of the update screen: a text file
constexpr int kSourceTexteEleves = 1;

// Existant is an exact match on names and birth date, written directly. Propose is a similar
// pupil, whose line waits in the staging lists for the user's choice. Nouveau is created at once.
enum class SorteLigneEleves { Existant, Propose, Nouveau };

// A staged line, in the order of the correspondence rows, for the report after the screen.
struct PropositionLigneEleves {
    // Image ties this entry to the staged pupil's number, by which the screen's outcome finds its
    // source line again.
    int32_t LigneSource = 0;
    std::string Qui;
    uint32_t Image = 0;
};

// Values computed once for the run, as day numbers. Date is the day on which changes take effect,
// and FinImportEleves keeps it within the school year.
struct PasseImportEleves {
    double Date = 0, PremierJour = 0, DernierJour = 0, Aujourdhui = 0;
    std::vector<PropositionLigneEleves> Propositions;
};

std::string RognerImportEleves(const std::string& t) {
    const auto debut = t.find_first_not_of(" \t");
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

// Spaces go before the cut, so they do not use up the allowed length: "01 02 03" becomes "010203".
// Other separators such as dots are kept.
std::string SansEspacesImportEleves(const std::string& t, size_t maximum) {
    std::string r;
    for (char c : t)
        if (c != ' ') r += c;
    if (r.size() > maximum) r.resize(maximum);
    return r;
}

void NoterCreationImportEleves(int32_t& compteur, GenreFaitEnChemin genre, const std::string& nom) {
    TEtatPasseImport& e = EtatPasseImport();
    ++compteur;
    // The report prefers the line number in the source and falls back to the data line number when
    // the source line is 0.
    e.Bilan.FaitEnChemin(genre, nom, e.Source, e.LigneSource ? e.LigneSource : e.NumeroLigne);
}

// The place of birth of that label (30), created without department nor country when missing.
uint32_t LieuImportEleves(const std::string& texte) {
    // The cut comes before the search so that the search and the creation use the same text.
    // Searching with the full label could miss the shortened one created by an earlier line and
    // create it again.
    const std::string l = texte.substr(0, 30);
    if (ChercherLieuParLibelle(l)) return NumeroCourant(UniteLieux());
    if (!CreerLieu(0, 0, l)) return 0;
    NoterCreationImportEleves(EtatPasseImport().Compteurs.NbLieux, GenreFaitEnChemin::Lieu, l);
    return NumeroCourant(UniteLieux());
}

// A country by nationality or name (`parNationalite`) or by name, created with the text as both.
uint32_t PaysImportEleves(const std::string& texte, bool parNationalite) {
    // For a nationality column the nationality is tried first, then the name, so either wording
    // finds the country. With parNationalite false only the name is tried.
    if ((parNationalite && PaysTrouverParNationalite(texte)) || PaysTrouverParNom(texte)) return NumeroCourant(UnitePays());
    if (!CreerPays("", texte, texte)) return 0;
    NoterCreationImportEleves(EtatPasseImport().Compteurs.NbPays, GenreFaitEnChemin::Pays, texte);
    return NumeroCourant(UnitePays());
}

// The last establishment of that name, created with empty code, acronym and town.
uint32_t EtablissementImportEleves(const std::string& nom) {
    const std::string n = nom.substr(0, 30);
    if (const uint32_t trouve = ChercherDansUnite(UniteEtablissements(), [&] { return EtablissementCourant().Nom.Texte() == n; })) return trouve;
    if (!CreerEtablissement("", "", n, "")) return 0;
    ++EtatPasseImport().Compteurs.NbEtablissements;
    return NumeroCourant(UniteEtablissements());
}

// The training of that label (40), created with empty codes.
uint32_t MefImportEleves(const std::string& libelle) {
    const std::string l = libelle.substr(0, 40);
    if (const uint32_t trouve = ChercherDansUnite(UniteMefs(), [&] { return MefCourant().Libelle.Texte() == l; })) return trouve;
    if (!CreerMef("", "", l)) return 0;
    NoterCreationImportEleves(EtatPasseImport().Compteurs.NbMef, GenreFaitEnChemin::Mef, l);
    return NumeroCourant(UniteMefs());
}

// A label of the enumerated kind (35), created when missing.
uint32_t EnumerationImportEleves(const std::string& libelle, uint8_t genre, int32_t& compteur) {
    // The genre keeps the lists apart: the pupil import passes 2 for qualities and 3 for statuses,
    // each with its own counter, so the same label can exist in both.
    const std::string l = libelle.substr(0, 35);
    if (EnumerationsTrouverParLibelle(l, genre)) return NumeroCourant(UniteEnumerations());
    if (!CreerEnumeration(l, genre)) return 0;
    ++compteur;
    return NumeroCourant(UniteEnumerations());
}

uint32_t RegimeImportEleves(const std::string& libelle) {
    if (const uint32_t trouve = TrouverRegimeEleve(libelle)) return trouve;
    if (!CreerRegimeEleve(libelle, 0)) return 0;
    NoterCreationImportEleves(EtatPasseImport().Compteurs.NbRegimes, GenreFaitEnChemin::Regime, libelle);
    return NumeroCourant(UniteRegimesEleve());
}

// The company of that name (50), created when missing (not counted).
uint32_t EntrepriseImportEleves(const std::string& nom) {
    const std::string n = nom.substr(0, 50);
    // A search hit is compared again with the cut name, and a record that ComparerSansAccents
    // tells apart is not used; the company is then created.
    if (EntreprisesTrouverParRaisonSociale(n) && !ComparerSansAccents(EntrepriseCourante().RaisonSociale.Texte(), n))
        return NumeroCourant(UniteEntreprises());
    return CreerEntreprise(n) ? NumeroCourant(UniteEntreprises()) : 0;
}

// The internship supervisor of the line, found or created; his company follows the line's, and
// with his every pupil's.
uint32_t MaitreDeStageImportEleves(const std::string& nom, const std::string& prenoms, uint32_t& entreprise) {
    // The parameter entreprise goes in as the line's company, 0 when none, and may come out
    // changed. With a supervisor in company 7, a line without a company returns 7, while a line
    // giving 9 moves the supervisor, then his pupils, to 9. The names must match exactly,
    // otherwise a supervisor is created.
    uint32_t sienne = 0;
    if (MaitresDeStageTrouverParNomPrenoms(nom, prenoms, sienne) && MaitreDeStageCourant().Nom.Texte() == nom &&
        MaitreDeStageCourant().Prenoms.Texte() == prenoms) {
        const uint32_t maitre = NumeroCourant(UniteMaitresDeStage());
        if (entreprise == 0) {
            entreprise = sienne;
        } else if (sienne != entreprise && ModifierEntrepriseMaitreDeStageDe(entreprise, maitre)) {
            ModifierEntrepriseElevesDuMaitreParHandle(maitre, entreprise);
        }
        return maitre;
    }
    if (!CreerMaitreDeStage(nom, prenoms)) return 0;
    const uint32_t maitre = NumeroCourant(UniteMaitresDeStage());
    if (entreprise != 0) ModifierEntrepriseMaitreDeStageDe(entreprise, maitre);
    return maitre;
}

// The day the pupil leaves `actuelle` (or joins `nouvelle` without a class), proposed in the update
// list: after his last mark and, into a class that was there, after its last test.
void ProposerChangementClasseTexte(uint32_t eleve, uint32_t actuelle, uint32_t nouvelle, bool nouvelleCreee, const PasseImportEleves& p) {
    // The pupil must be the current record on entry. He is copied because the searches below work
    // on other tables and the copy keeps his ident and entry date at hand.
    const Eleve e = EleveCourant();
    AjouterEnteteChangements(e.Ident);
    if (actuelle != 0) {
        const double sansLimite = std::numeric_limits<double>::max();
        // With an effective day of 100, a last mark on day 104 and a last test of the new class on
        // day 110, the result is max(100, 105, 110) = 110, and the change is recorded with days
        // 110 and 111. A class just created by the import has no test to look for.
        double d = std::max(p.Date, NotesDEleveDerniereDateAvantDe(eleve, sansLimite) + 1);
        if (nouvelle != 0 && !nouvelleCreee) d = std::max(d, RecupererDateDernierDevoirClasse(nouvelle, sansLimite));
        d = std::floor(d);
        AjouterChangementClasse(e.Ident, actuelle, nouvelle, false, d, d + 1);
    } else {
        // Without a class to leave, both days are the same, and never earlier than the pupil's
        // entry date.
        const double d = std::floor(std::max(p.Date, e.DateEntree));
        AjouterChangementClasse(e.Ident, 0, nouvelle, false, d, d);
    }
}

// The guardian block of the line's first (k = 0) or second guardian's columns.
void RemplirBlocImportEleves(const LigneImport& l, int32_t base, BlocResponsable& b) {
    // Columns are reached by their distance from the guardian's first column, so both guardians'
    // column constants must stay consecutive and in this order: title, name, first names, four
    // address lines, postal code, town, country, email, three telephones. Name and first names are
    // written even when empty; an empty postal code, by contrast, leaves the one already in the
    // block.
    auto v = [&](int32_t decalage) { return l.Valeur(base + decalage); };
    uint32_t civilite = 0;
    if (!v(0).empty()) TrouverOuCreerCivilite(v(0), civilite);
    if (civilite) b.Civilite = civilite;
    b.Nom.Affecter(v(1));
    b.Prenoms.Affecter(v(2));
    if (!v(3).empty()) b.Adresse1.Affecter(v(3));
    if (!v(3).empty()) b.Adresse2.Affecter(v(4));
    if (!v(5).empty()) b.Adresse3.Affecter(v(5));
    if (!v(6).empty()) b.Adresse4.Affecter(v(6));
    if (!v(7).empty()) b.CodePostal.Affecter(v(7).substr(0, 10));
    if (!v(8).empty()) b.Ville.Affecter(v(8));
    if (!v(9).empty()) {
        const uint32_t pays = PaysImportEleves(v(9), false);
        if (pays) b.Pays = pays;
    }
    if (!v(10).empty()) b.Email.Affecter(v(10).substr(0, 60));
    if (!v(11).empty()) b.TelFixe.Affecter(SansEspacesImportEleves(v(11), 20));
    if (!v(12).empty()) b.TelPortable.Affecter(SansEspacesImportEleves(v(12), 20));
    if (!v(13).empty()) b.TelBureau.Affecter(SansEspacesImportEleves(v(13), 20));
}

// The guardians image of the line: the pupil's record copied (`copie`) or a new one.
bool ResponsablesDeLaLigne(const LigneImport& l, SorteLigneEleves sorte, uint32_t actuels, Responsables& r, bool& copie) {
    // A guardian counts only when a name or a first name is given: a line with just a guardian's
    // address or telephone yields no guardians at all.
    const bool premier = l.Donne(ColEleveResp1Nom) || l.Donne(ColEleveResp1Prenom);
    const bool second = l.Donne(ColEleveResp2Nom) || l.Donne(ColEleveResp2Prenom);
    if (!premier && !second) return false;
    // A proposed pupil starts from blank blocks, as his image must not carry over data from a base
    // pupil the user may refuse. A copy also needs the current record to be reachable; otherwise
    // new blocks are initialised.
    copie = sorte != SorteLigneEleves::Propose && actuels != 0 &&
            SurEnregistrement(UniteResponsables(), actuels, [&] { r = ResponsablesCourant(); });
    if (!copie) {
        r = Responsables{};
        ResponsablesInitialiserBloc(r.R[0]);
        ResponsablesInitialiserBloc(r.R[1]);
    }
    if (premier) {
        RemplirBlocImportEleves(l, ColEleveResp1Civil, r.R[0]);
        r.R[0].ResponsableUnique = 1;
        r.R[0].DestinataireCourrier = 1;
    }
    // When only the second guardian is given, he goes into the second block if the copied first
    // block has a name. Otherwise he takes the first block and becomes the sole guardian and mail
    // recipient.
    if (second) {
        // the line's first guardian holds the first block even when only his first name is given
        const bool dansLeSecond = premier || r.R[0].Nom.Longueur != 0;
        BlocResponsable& b = r.R[dansLeSecond ? 1 : 0];
        // another person in the block: the former one's login is not his
        const bool autre = b.Nom.Texte() != l.Valeur(ColEleveResp2Nom);
        // This overwrites the name, so the comparison above has to be made first.
        RemplirBlocImportEleves(l, ColEleveResp2Civil, b);
        if (autre) b.LoginCrypte.Affecter(TLogin(TCustomCodage::GenererCode(5, false, true, false)).GetCode());
        if (dansLeSecond) {
            r.R[0].ResponsableUnique = 0;
            // The second guardian gets his own mail only with a postal code and a town of his own,
            // and a postal code unlike the first guardian's: 69002 against 75001 makes him a
            // recipient, 75001 twice does not.
            b.DestinataireCourrier = l.Donne(ColEleveResp2CP) && l.Donne(ColEleveResp2Ville) &&
                                     l.Valeur(ColEleveResp2CP) != r.R[0].CodePostal.Texte();
        } else {
            b.ResponsableUnique = 1;
            b.DestinataireCourrier = 1;
        }
    }
    return true;
}

// Callback for ParcourirMatieresDeEleve; donnees is the caller's vector. The pairs have the same
// shape as the options read from the line, so the two lists can be compared directly.
bool OptionCouranteVersListe(void* donnees) {
    const RelationMatiereEleve& o = RelationMatiereEleveCourante();
    static_cast<std::vector<std::pair<int32_t, uint32_t>>*>(donnees)->push_back({o.Rang, o.Matiere});
    return false;
}

// Ecrit becomes true once the line has written or proposed something for a known pupil, and
// decides between updated and unchanged in the report. Notes gathers remarks that do not stop the
// line.
struct ResultatLigneEleves {
    bool Ecrit = false;
    std::vector<std::string> Notes;
};

// One line applied; the report says what became of it.
void AppliquerLigneEleves(const TLigneLueImport& lue, PasseImportEleves& p) {
    // The line is checked, its class resolved and its pupil identified; the columns are then laid
    // over an in-memory image. At the end that image is either staged, for a proposed pupil, or
    // compared with the base and written.
    TEtatPasseImport& e = EtatPasseImport();
    const LigneImport& l = *lue.Valeurs;
    std::string qui = l.Valeur(ColEleveNom) + " " + l.Valeur(ColElevePrenom);
    if (l.Donne(ColEleveNaissance)) qui += " (" + l.Valeur(ColEleveNaissance) + ")";
    auto ecarter = [&](const char* cle) { e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Ecartee, qui, TraduireCle(cle)); };
    // The checks on name and birth date come before the first lookup that can create a record, so
    // a line discarded here leaves no new class behind.
    if (!l.Donne(ColEleveNom)) return ecarter("EcnImportTexteLigneSansNom");
    double naissance = 0;
    if (l.Donne(ColEleveNaissance)) {
        naissance = LireDateLigneImport(l.Valeur(ColEleveNaissance));
        // a date read month first ("9/14/2005") would key the pupil on no date at all
        if (naissance < 0 || naissance >= p.Aujourdhui) return ecarter("EcnImportTexteDateNaissanceIllisible");
    }
    const std::string nom = l.Valeur(ColEleveNom), prenom = l.Valeur(ColElevePrenom), national = l.Valeur(ColEleveNoNation);
    ResultatLigneEleves r;

    uint32_t classe = 0;
    bool classeCreee = false;
    // The returned flag tells whether the class was just created; classe stays 0 when the cell is
    // empty.
    if (l.Donne(ColEleveClasse)) classeCreee = TrouverOuCreerClasse(RognerImportEleves(l.Valeur(ColEleveClasse)), classe);

    SorteLigneEleves sorte = SorteLigneEleves::Nouveau;
    uint32_t eleve = 0;
    const bool atteint = ElevesTrouverParNomPrenomDate(nom, prenom, naissance);
    // The record reached is checked again: same names regardless of case, same birth date, and not
    // a historical pupil. "martin" therefore matches "MARTIN", but a different birth date sends
    // the line to the proposals below.
    if (atteint && !EleveEstHistorique() && win::UpperCase1252(EleveCourant().Nom.Texte()) == win::UpperCase1252(nom) &&
        win::UpperCase1252(EleveCourant().Prenom.Texte()) == win::UpperCase1252(prenom) && EleveCourant().DateNaissance == naissance) {
        sorte = SorteLigneEleves::Existant;
        eleve = NumeroCourant(UniteEleves());
    } else if (!national.empty() ? ProposerEleveParNumero(nom, prenom, 0, national, naissance)
                                 : ProposerEleveParIdentite(nom, prenom, classe, national, naissance)) {
        // With a national number the proposal is sought by number, without one by identity and
        // class. Either way the similar pupil is the current record, and his handle is used for
        // class and group changes.
        sorte = SorteLigneEleves::Propose;
        eleve = NumeroCourant(UniteEleves());
    }
    uint32_t actuelle = 0;
    if (sorte != SorteLigneEleves::Nouveau) {
        // The class is read for the day after the effective date, so a change that starts on that
        // next day already counts as the present class.
        actuelle = LireClasseEleveCourantALaDate(p.Date + 1);
        // The comparison is made only when the file has a class column. An empty cell then gives
        // class 0, so a pupil who is in a class gets a proposal to leave it.
        if (e.AvecColonneClasse && actuelle != classe) {
            ProposerChangementClasseTexte(eleve, actuelle, classe, classeCreee, p);
            r.Ecrit = true;
            r.Notes.push_back(TraduireCle("EcnImportTexteChangementClassePropose"));
        }
    } else {
        // The creation leaves the new pupil as the current record, which gives both his handle and
        // the starting image below.
        if (!CreerEleve(nom, prenom, classe, naissance)) return ecarter("EcnImportTexteCreationEleveRefusee");
        eleve = NumeroCourant(UniteEleves());
    }

    Eleve image{};
    // A proposed line begins from a blank record holding only the line's identity, so no value of
    // the similar pupil slips into the image. The other two cases begin from the current record,
    // so columns absent from the file keep their stored values.
    if (sorte == SorteLigneEleves::Propose) {
        ElevesInitialiserEnregistrement(image);
        image.LoginInternet.Affecter("");
        image.MotDePasse.Affecter("");
        image.Nom.Affecter(nom);
        image.Prenom.Affecter(prenom);
        image.DateNaissance = naissance;
    } else {
        image = EleveCourant();
    }
    if (!national.empty()) image.NumeroNational.Affecter(national);

    // groups: a known pupil's through the update screen, a new one's at once
    const bool avecGroupes = e.AvecColonneGroupes && (actuelle != 0 || classe != 0);
    std::vector<uint32_t> groupesEnAttente;
    if (avecGroupes) {
        if (sorte == SorteLigneEleves::Nouveau) {
            for (const std::string& g : DecouperGroupesEleves(l.Valeur(ColEleveGroupes), e.SeparateurGroupe)) {
                uint32_t groupe = 0;
                TrouverOuCreerGroupe(g, groupe);
                // A new pupil has no earlier membership to respect, so his groups run from the
                // first day of the year for 364 days.
                if (groupe && GroupeAjouterEleve(eleve, groupe, p.PremierJour, p.PremierJour + 364)) ++e.Compteurs.NbGroupesEleve;
            }
        } else {
            // a staged pupil's changes are the proposed pupil's, dropped when the proposal is refused
            std::string resume;
            if (SynchroniserGroupesEleve(l.Valeur(ColEleveGroupes), e.SeparateurGroupe, p.Date, &resume)) {
                r.Ecrit = true;
                r.Notes.push_back(resume);
            }
        }
        // Group handles are also kept for the staged image, whose number is not known until it has
        // been added further down.
        if (sorte == SorteLigneEleves::Propose) {
            for (const std::string& g : DecouperGroupesEleves(l.Valeur(ColEleveGroupes), e.SeparateurGroupe)) {
                // trimmed as the synchronisation above finds or makes it: "A, B" names B
                const std::string nomGroupe = RognerImportEleves(g);
                const uint32_t groupe = ChercherDansUnite(UniteGroupes(), [&] { return GroupeCourant().Nom.Texte() == nomGroupe; });
                if (groupe) groupesEnAttente.push_back(groupe);
            }
        }
    }
    // The former second and third names are saved before the columns overwrite them, because the
    // clean-up below takes both the old and the new values.
    const std::string secondAvant = image.Prenom2.Texte(), troisiemeAvant = image.Prenom3.Texte();
    if (l.Donne(ColElevePrenom2)) image.Prenom2.Affecter(l.Valeur(ColElevePrenom2));
    if (l.Donne(ColElevePrenom3)) image.Prenom3.Affecter(l.Valeur(ColElevePrenom3));
    if (sorte != SorteLigneEleves::Propose) {
        std::string second = image.Prenom2.Texte(), troisieme = image.Prenom3.Texte();
        NettoyerAutresPrenoms(image.Prenom.Texte(), secondAvant, troisiemeAvant, second, troisieme);
        image.Prenom2.Affecter(second);
        image.Prenom3.Affecter(troisieme);
    }
    if (l.Donne(ColEleveLieu)) {
        const uint32_t lieu = LieuImportEleves(l.Valeur(ColEleveLieu));
        if (lieu) image.LieuNaissance = lieu;
    }
    // Only the first letter counts, in either case: "F" or "fille" gives 1, and a value starting
    // with another letter gives 0.
    if (l.Donne(ColEleveSexe)) image.Sexe = win::UpperCase1252(l.Valeur(ColEleveSexe).substr(0, 1)) == "F" ? 1 : 0;
    if (l.Donne(ColEleveNation)) {
        const uint32_t pays = PaysImportEleves(l.Valeur(ColEleveNation), true);
        if (pays) image.Nationalite = pays;
    }
    if (l.Donne(ColEleveDateEntree)) {
        const double d = LireDateLigneImport(l.Valeur(ColEleveDateEntree));
        // An unreadable or future entry date leaves the stored one in place and adds a note; the
        // rest of the line is still applied.
        if (d > 0 && d <= p.Aujourdhui) image.DateEntree = d;
        else r.Notes.push_back(TraduireCle("EcnImportTexteDateEntreeIllisible"));
    }
    if (l.Donne(ColEleveDateSortie)) {
        const double d = DateSortieLigneImport(LireDateLigneImport(l.Valeur(ColEleveDateSortie)), p.Aujourdhui, p.PremierJour, p.DernierJour);
        if (d < 0) {
            r.Notes.push_back(TraduireCle("EcnImportTexteDateSortieIllisible"));
        } else if (d != image.DateSortie) {
            if (sorte != SorteLigneEleves::Propose) {
                // A known pupil's exit date goes through its own routine at once. The image then
                // takes back the stored value, whether accepted or not, so that the general write
                // at the end does not undo it.
                SurEnregistrement(UniteEleves(), eleve, [&] {
                    if (ModifierDateSortieEleve(true, true, d)) r.Ecrit = true;
                    image.DateSortie = EleveCourant().DateSortie;
                });
            } else {
                image.DateSortie = d;
            }
        }
    }
    if (l.Donne(ColEleveDernEtb)) {
        const uint32_t etablissement = EtablissementImportEleves(l.Valeur(ColEleveDernEtb));
        if (etablissement) image.DernierEtablissement = etablissement;
    }
    if (l.Donne(ColEleveFormation)) {
        const uint32_t mef = MefImportEleves(l.Valeur(ColEleveFormation));
        if (mef) image.AnneeCourante.Mef = mef;
    }
    if (l.Donne(ColEleveDernForma)) {
        const uint32_t mef = MefImportEleves(l.Valeur(ColEleveDernForma));
        if (mef) image.AnneePrecedente.Mef = mef;
    }
    if (l.Donne(ColEleveQualite)) {
        // The quality text serves twice, as a status label and as a boarding regime. A status
        // column, when given, replaces the label but leaves the regime as set.
        uint32_t libelle = EnumerationImportEleves(l.Valeur(ColEleveQualite), 2, e.Compteurs.NbQualites);
        if (const uint32_t regime = RegimeImportEleves(l.Valeur(ColEleveQualite))) image.AnneeCourante.Regime = regime;
        if (l.Donne(ColEleveStatut)) libelle = EnumerationImportEleves(l.Valeur(ColEleveStatut), 3, e.Compteurs.NbStatuts);
        if (libelle) image.Statut = libelle;
    }
    if (l.Donne(ColEleveRedoubl)) image.AnneeCourante.Redoublant = win::UpperCase1252(l.Valeur(ColEleveRedoubl).substr(0, 1)) == "O";
    if (l.Donne(ColEleveDernClasse)) {
        uint32_t derniere = 0;
        TrouverOuCreerClasse(RognerImportEleves(l.Valeur(ColEleveDernClasse)), derniere);
        if (derniere) image.ClassePrecedente = derniere;
    }
    const int32_t adresses[4] = {ColEleveAdresse1, ColEleveAdresse2, ColEleveAdresse3, ColEleveAdresse4};
    for (int i = 0; i < 4; ++i)
        if (l.Donne(adresses[i])) image.Adresse[i].Affecter(l.Valeur(adresses[i]));
    if (l.Donne(ColEleveCodePostal)) image.CodePostal.Affecter(l.Valeur(ColEleveCodePostal));
    if (l.Donne(ColEleveVille)) image.Ville.Affecter(l.Valeur(ColEleveVille));
    if (l.Donne(ColEleveEmail)) image.Email.Affecter(l.Valeur(ColEleveEmail).substr(0, 60));
    if (l.Donne(ColELeveTelPort)) image.Portable.Affecter(SansEspacesImportEleves(l.Valeur(ColELeveTelPort), 20));
    if (l.Donne(ColElevePays)) {
        const uint32_t pays = PaysImportEleves(l.Valeur(ColElevePays), false);
        if (pays) image.Pays = pays;
    }
    // guardians
    Responsables responsables{};
    bool copie = false;
    // The returned flag says whether the line names a guardian; copie says whether the result came
    // from the pupil's own record, which decides below between modifying and creating.
    const bool avecResponsables = ResponsablesDeLaLigne(l, sorte, image.Responsables, responsables, copie);
    if (l.Donne(ColEleveCertifSecurite)) image.NiveauASSR = NiveauASSRDepuisTexte(l.Valeur(ColEleveCertifSecurite));
    if (l.Donne(ColEleveBrevetInfoInternet)) image.NiveauB2I = NiveauB2IDepuisTexte(l.Valeur(ColEleveBrevetInfoInternet));
    if (l.Donne(ColEleveAFPS)) image.Secourisme = l.Valeur(ColEleveAFPS) == "O";

    uint32_t entreprise = 0;
    if (l.Donne(ColEleveEntreprise)) {
        entreprise = EntrepriseImportEleves(l.Valeur(ColEleveEntreprise));
        if (entreprise) image.Entreprise = entreprise;
    }
    // Trimmed and cut first, because the supervisor search compares these texts exactly with the
    // stored names.
    const std::string nomMaitre = RognerImportEleves(l.Valeur(ColEleveMDSNom)).substr(0, 20),
                      prenomsMaitre = RognerImportEleves(l.Valeur(ColEleveMDSPrenom)).substr(0, 25);
    if (!nomMaitre.empty() || !prenomsMaitre.empty()) {
        if (const uint32_t maitre = MaitreDeStageImportEleves(nomMaitre, prenomsMaitre, entreprise)) {
            image.MaitreStage = maitre;
            // The call may have filled in the company from the supervisor's record, so it is
            // assigned again: a line naming only a supervisor of company 7 puts the pupil in
            // company 7 too.
            if (entreprise) image.Entreprise = entreprise;
        }
    }
    struct Contact {
        int32_t Numero;
        std::string Nom, Perso, Pro;
    };
    std::vector<Contact> contacts;
    for (int32_t k = 0; k < 3; ++k) {
        // Each contact takes three columns, so k = 1 starts three columns after the first. The
        // contact keeps its own number even when an earlier one is missing: a line giving only the
        // second contact yields number 2.
        const int32_t c = ColEleveContact1Nom + 3 * k;
        if (!l.Donne(c) && !l.Donne(c + 1) && !l.Donne(c + 2)) continue;
        contacts.push_back({k + 1, l.Valeur(c).substr(0, 45), SansEspacesImportEleves(l.Valeur(c + 1), 20), SansEspacesImportEleves(l.Valeur(c + 2), 20)});
    }
    std::vector<std::pair<int32_t, uint32_t>> options;
    // The rank is that of the column, not a running count: an option given only in the third
    // column keeps rank 3. The list comes out sorted by rank, as the comparison further down
    // requires.
    for (int32_t rang = 1; rang <= 6; ++rang) {
        const int32_t c = ColEleveOption1 + rang - 1;
        if (!l.Donne(c)) continue;
        uint32_t matiere = 0;
        TrouverOuCreerMatiere("", RognerImportEleves(l.Valeur(c)), 0, 1, matiere);
        if (matiere) options.push_back({rang, matiere});
    }

    if (sorte == SorteLigneEleves::Propose) {
        // Guardians, groups, telephones and options of a proposed pupil go to the staging lists
        // instead of the tables. The guardians come first because the image stores their number;
        // the others follow because they refer to the image's number.
        image.Responsables = avecResponsables ? AjouterResponsablesImport(responsables) : 0;
        // A false result means the image was not accepted as a further proposal, and the line is
        // reported as discarded before anything is attached to it.
        if (!AjouterImageEleve(image, classe)) {
            e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Ecartee, qui, TraduireCle("EcnImportTexteEleveProposeEnDouble"));
            return;
        }
        const uint32_t numeroImage = DerniereImageEleve();
        for (uint32_t groupe : groupesEnAttente)
            AjouterGroupeImport({groupe, numeroImage, std::clamp(p.Date, p.PremierJour, p.DernierJour), p.DernierJour});
        for (const Contact& c : contacts) {
            TelephoneEleve t{};
            t.Eleve = numeroImage;
            t.Numero = c.Numero;
            t.Nom.Affecter(c.Nom);
            t.Domicile.Affecter(c.Perso);
            t.Bureau.Affecter(c.Pro);
            AjouterTelephoneImport(t);
        }
        for (const auto& [rang, matiere] : options) AjouterOptionImport({1, matiere, numeroImage, rang});
        // Neither the counter nor the report is touched here: the outcome depends on the user's
        // choice, and FinImportEleves records it after the screen.
        p.Propositions.push_back({lue.LigneSource, qui, numeroImage});
        return;
    }

    if (avecResponsables) {
        // A record copied from the pupil is modified in place, and only when a byte differs.
        // Otherwise an identical record is reused if there is one, so brothers and sisters can
        // share their guardians; a new record is the last resort.
        if (copie) {
            SurEnregistrement(UniteResponsables(), image.Responsables, [&] {
                if (std::memcmp(&responsables, &ResponsablesCourant(), sizeof responsables) != 0 && ModifierResponsables(responsables))
                    r.Ecrit = true;
            });
        } else if (const uint32_t identiques = ChercherResponsablesIdentiques(responsables)) {
            image.Responsables = identiques;
        } else if (CreerResponsables(responsables)) {
            ++e.Compteurs.NbResponsables;
            image.Responsables = NumeroCourant(UniteResponsables());
            r.Ecrit = true;
        }
    }
    image.Extrait = 1;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        // The comparison covers the whole record, so a line that brings nothing new causes no
        // write and can be reported as unchanged.
        if (std::memcmp(&image, &EleveCourant(), sizeof image) != 0 && ModifierEleve(image, true)) r.Ecrit = true;
    });
    for (const Contact& c : contacts) {
        // When the creation does not succeed, the contact of that number is looked up under the
        // pupil and updated if its content differs.
        if (CreerTelephoneEleve(eleve, c.Numero, c.Nom, c.Perso, c.Pro)) {
            ++e.Compteurs.NbTelephones;
            r.Ecrit = true;
            continue;
        }
        SurEnregistrement(UniteEleves(), eleve, [&] {
            if (!ChercherTelephoneEleve(c.Numero)) return;
            TelephoneEleve t = TelephoneCourant();
            t.Nom.Affecter(c.Nom);
            t.Domicile.Affecter(c.Perso);
            t.Bureau.Affecter(c.Pro);
            if (std::memcmp(&t, &TelephoneCourant(), sizeof t) != 0 && TelephoneModifier(t)) r.Ecrit = true;
        });
    }
    std::vector<std::pair<int32_t, uint32_t>> actuelles;
    // A line without options leaves the stored ones alone. With options, both lists are compared
    // in rank order: stored (1, 10), (2, 20) against (1, 10), (2, 30) differ, and all the line's
    // options are written again.
    if (!options.empty() && SurEnregistrement(UniteEleves(), eleve, [&] { ParcourirMatieresDeEleve(OptionCouranteVersListe, &actuelles, 1); })) {
        std::sort(actuelles.begin(), actuelles.end());
        // rank 1 first empties the list: the options are rewritten only when they differ
        if (actuelles != options) {
            for (const auto& [rang, matiere] : options) CreerRelationMatiereEleve(matiere, eleve, rang, false, 1);
            r.Ecrit = true;
        }
    }
    std::string raison;
    // Two notes A and B give the single text "A ; B".
    for (const std::string& n : r.Notes) raison += (raison.empty() ? "" : " ; ") + n;
    // the end message counts the pupils created or updated: a line equal to the base is none
    if (sorte == SorteLigneEleves::Nouveau || r.Ecrit) ++e.Compteurs.NbEleves;
    // The three lists of the report exclude one another: a pupil is filed as created, updated or
    // unchanged according to this line.
    if (sorte == SorteLigneEleves::Nouveau) {
        e.Bilan.ElevesCrees.push_back(eleve);
        e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Creee, qui, raison);
    } else if (r.Ecrit) {
        e.Bilan.ElevesMisAJour.push_back(eleve);
        e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::MiseAJour, qui, raison);
    } else {
        e.Bilan.ElevesInchanges.push_back(eleve);
        e.Bilan.Traiter(e.Source, lue.LigneSource, IssueLigneImport::Inchangee, qui, raison);
    }
}

void DebutImportEleves(TVyxFichierImport&) {
    // A preview applies no line, so it needs no staging lists. A real pass must have them ready
    // before the first line is applied.
    if (EtatPasseImport().Apercu) return;
    CreerCorrespondancesEleves();
    CreerChangementsClasses();
}

// Each line gets a fresh record, in a preview too, so no value of the previous line remains.
void DebutLigneEleves(TVyxFichierImport&) { EtatPasseImport().Ligne = std::make_unique<LigneImport>(GenreLigneImport::Eleve); }

void FinLigneEleves(TVyxFichierImport& composant) {
    TEtatPasseImport& e = EtatPasseImport();
    // a real pass keeps the line: nothing is applied before every line is read
    if (!e.Apercu && e.Ligne) e.Lignes.push_back({e.NumeroLigne, composant.LigneSource(), std::move(e.Ligne)});
    // In a real pass the record has already been moved away; in a preview this is where its values
    // are dropped.
    e.Ligne.reset();
    TerminerLigneImport(composant);
}

// Used when the pass stops early or throws. A normal end frees the same lists in two steps, since
// the update screen still needs the class changes after the correspondences are gone.
void LibererListesImportEleves() {
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
    LibererChangementsClasses();
}

void FinImportEleves(TVyxFichierImport& composant) {
    TEtatPasseImport& e = EtatPasseImport();
    if (e.Apercu) return;
    // An end other than a complete reading abandons the pass before a single line is applied. Only
    // refused content carries a reason to show.
    if (composant.Erreur != ieTermine) {
        e.Abandonnee = true;
        e.RaisonAbandon = composant.Erreur == ieContenuRefuse ? composant.TexteRefus() : std::string();
        LibererListesImportEleves();
        return;
    }
    PasseImportEleves p;
    const CalendrierBase calendrier = FichierBaseTables.LireCalendrier();
    p.Aujourdhui = std::floor(Maintenant());
    p.PremierJour = calendrier.PremierJour;
    // A last day that is not after the first is replaced by the first plus 364, which keeps the
    // range in order for the clamps. With a year from 100 to 464, today = 200 gives an effective
    // day of 200, and today = 50 gives 100.
    p.DernierJour = calendrier.DernierJour > calendrier.PremierJour ? calendrier.DernierJour : calendrier.PremierJour + 364;
    p.Date = p.Aujourdhui < p.PremierJour || p.Aujourdhui > p.DernierJour ? p.PremierJour : p.Aujourdhui;
    const int32_t total = int32_t(e.Lignes.size());
    try {
        for (int32_t i = 0; i < total; ++i) {
            const TLigneLueImport& lue = e.Lignes[size_t(i)];
            // Set before the line is applied, because NoterCreationImportEleves reads them to say
            // which line brought a new record.
            e.NumeroLigne = lue.Numero;
            e.LigneSource = lue.LigneSource;
            if (e.AvantApplicationLigne) e.AvantApplicationLigne(lue.Numero);
            // The stop request is polled between lines, so a line is never left half applied by
            // it. Lines already applied are undone by the assistant, which sees Abandonnee.
            if (ArretFicheProgressionDemande()) {
                e.Abandonnee = true;
                LibererListesImportEleves();
                return;
            }
            AppliquerLigneEleves(lue, p);
            AvancerFicheProgression(nullptr, i + 1, total, false);
        }
    } catch (...) {
        // The lists are freed before the exception goes on to the assistant, which brings the base
        // back to its mark.
        LibererListesImportEleves();
        throw;
    }
    if (NombreCorrespondancesEleves() > 0) {
        const BilanCorrespondanceEleves b = MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::Texte);
        for (const IssueCorrespondanceEleve& issue : b.Issues) {
            const auto it = std::find_if(p.Propositions.begin(), p.Propositions.end(),
                                         [&](const PropositionLigneEleves& pr) { return pr.Image == issue.Image; });
            // An outcome whose image belongs to no line of this pass has nothing to report.
            if (it == p.Propositions.end()) continue;
            // a refused proposal leaves the base pupil as he was
            if (!issue.Acceptee) SupprimerChangementsEleve(EleveIdentParHandle(issue.ElevePropose));
            // No pupil was kept, so the line is reported as discarded and not counted.
            if (issue.EleveRetenu == 0) {
                e.Bilan.Traiter(e.Source, it->LigneSource, IssueLigneImport::Ecartee, it->Qui, TraduireCle("EcnImportTexteCreationEleveRefusee"));
                continue;
            }
            // Staged lines are counted only now: an accepted proposal is an updated pupil, a
            // refused one is a pupil created from the image.
            ++e.Compteurs.NbEleves;
            (issue.Acceptee ? e.Bilan.ElevesMisAJour : e.Bilan.ElevesCrees).push_back(issue.EleveRetenu);
            e.Bilan.Traiter(e.Source, it->LigneSource,
                            issue.Acceptee ? IssueLigneImport::PropositionAcceptee : IssueLigneImport::PropositionRefusee, it->Qui);
        }
    }
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
    if (NombreChangementsClasses() > 0) ConfirmerChangementsImportTexte(kSourceTexteEleves, e.Bilan);
    LibererChangementsClasses();
    const TCompteursImport& c = e.Compteurs;
    // Each entry holds a count with its singular and plural text codes: three new classes give {3,
    // 23, 24}. The pupils come first, as the message opens with the first count even when it is
    // zero.
    e.MessageFin = {{c.NbEleves, 1, 2},        {c.NbLieux, 3, 4},         {c.NbMef, 5, 6},           {c.NbPays, 7, 8},
                    {c.NbEtablissements, 9, 10}, {c.NbQualites, 11, 12},   {c.NbRegimes, 13, 14},     {c.NbStatuts, 15, 16},
                    {c.NbCivilites, 17, 18},   {c.NbResponsables, 19, 20}, {c.NbTelephones, 21, 22}, {c.NbClasses, 23, 24},
                    {c.NbMatieres, 25, 26}};
    e.AfficherMessageFin = true;
    e.Bilan.ClassesCreees = c.NbClasses;
    e.Bilan.GroupesCrees = c.NbGroupes;
}

} // namespace

// With today = 200 and a year from 100 to 464, 150 stays 150 and 600 becomes 464. A past date
// before the year, such as 50, is also kept, because only future dates are clamped. Zero and
// negative values pass through so that the caller can recognise an unreadable date. The inner
// maximum keeps the bounds in order, which std::clamp requires.
double DateSortieLigneImport(double lue, double aujourdhui, double premierJour, double dernierJour) {
    if (lue <= 0) return lue;
    if (lue <= aujourdhui) return lue;
    return std::clamp(lue, premierJour, std::max(premierJour, dernierJour));
}

void EnregistrerImportEleves() {
    // The order follows the fields of TGestionnairesImport; the last one is empty, as pupils have
    // no handler for undefined columns.
    EnregistrerGestionnairesImport(kGenreImportEleves, {DebutImportEleves, DebutLigneEleves, FinLigneEleves, FinImportEleves, {}});
}

} // namespace tvl
