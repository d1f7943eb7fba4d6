/*
 * Turns the averages table into text and puts it on the clipboard when the copy command runs. The
 * command handler first ends any entry in progress; the copy then gathers the selection, period
 * and options, and hands them with the table state to the text builder. The builder points the
 * global table states at the table it was given for the length of the call, because the readers it
 * uses take no state argument. It writes headings, coefficients, rows with their period rows, then
 * the summary lines, each with the same leading cells so that the columns stay aligned.
 */
#include "results/core/CopieResultatsGroupeClasse.h"

#include <QApplication>
#include <QClipboard>
#include <map>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PeriodeAffichee.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Graphics.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "tables/NumerosTables.h"
#include "tables/notes/CopieTableaux.h"
#include "tables/notes/LectureTableauMoyennes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

namespace {

// Only the average and the rank follow current settings here; the median, highest and lowest lines
// keep their default, off.
OptionsCopieResultats OptionsParDefautCRG() {
    OptionsCopieResultats o;
    o.MoyenneGenerale = AdministrationEcrans.AfficherMoyenneGenerale() || ZentilAffiche;
    o.Rang = RangMoyennesAffiche;
    return o;
}

// While null, the copy uses the default options. Otherwise it is called at each copy, so the
// options are those of that moment.
OptionsCopieResultats (*lireOptionsCRG)() = nullptr;

std::string NoteCRG(TNote n) { return NoteEnTexte(n, true, false); }

// A coefficient as a plain decimal number: "2", "1,5"; "#" when it differs between the periods.
std::string CoefficientCRG(uint16_t c) {
    if (c == 0xFFFF) return "#";
    std::string t = CoefficientEnTexte(c, true);
    // The first character that is not a digit is taken as the decimal separator. "1,50" loses its
    // zero and gives "1,5"; "2,00" shrinks to "2,", whose size is the separator's position plus
    // one, so the separator goes as well. A whole "10" returns before any zero is stripped.
    const size_t virgule = t.find_first_not_of("0123456789");
    if (virgule == std::string::npos) return t;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (t.size() == virgule + 1) t.resize(virgule);
    return t;
}

std::string NomRessourceCRG(bool groupes, uint32_t ressource) {
    std::string nom;
    if (groupes) SurEnregistrement(UniteGroupes(), ressource, [&] { nom = GroupeCourant().Nom.Texte(); });
    else SurEnregistrement(UniteClasses(), ressource, [&] { nom = ClasseCourante().Nom.Texte(); });
    return nom;
}

std::string TitreColonneCRG(const TLigneTableauResultats& c, bool metaMatieres) {
    // Tested first: with several resources the title comes from the meta-subject, and neither
    // EnTete nor Service is read.
    if (metaMatieres) return NomDeMetaMatiere(c.MetaMatiere);
    if (c.EnTete) return NomSurMatiereColonne(c.OrdreSurMatiere);
    std::string t;
    SurEnregistrement(UniteServices(), c.Service, [&] { t = LibelleService(); });
    return t;
}

// "Trimestre 2" by the notation of the pupil's class; the bare number for a class on neither.
std::string TitrePeriodeCRG(uint32_t classe, uint32_t periode) {
    const uint8_t genre = LireGenreNotationClasse(classe);
    const std::string n = std::to_string(periode);
    if (genre == 1) return TraduireCle("TvlConstTrimestre") + " " + n;
    if (genre == 2) return TraduireCle("TvlConstSemestre") + " " + n;
    return n;
}

// Points the global averages state at the given table and puts the former pointer back on every
// way out of the scope. The const_cast only fits the global's type: code run under this guard must
// read the table, not change it. Copying is forbidden because a second destructor would restore
// the pointer again.
class GardeEtatMoyennesCRG {
public:
    explicit GardeEtatMoyennesCRG(const TEtatTableauMoyennes& e) : garde_(EtatTableauMoyennesCourant) {
        EtatTableauMoyennesCourant = const_cast<TEtatTableauMoyennes*>(&e);
    }
    ~GardeEtatMoyennesCRG() { EtatTableauMoyennesCourant = garde_; }
    GardeEtatMoyennesCRG(const GardeEtatMoyennesCRG&) = delete;
    GardeEtatMoyennesCRG& operator=(const GardeEtatMoyennesCRG&) = delete;

private:
    TEtatTableauMoyennes* garde_;
};

} // namespace

std::optional<std::string> TexteResultatsGroupeClasse(const TEtatTableauMoyennes& e, const SujetCopieResultats& sujet,
                                                      const OptionsCopieResultats& o) {
    if (!e.Lignes) return std::nullopt;
    GardeEtatMoyennesCRG etat(e);
    GardeEtatTableauResultats etatColonnes(&e.Colonnes);
    const bool groupes = sujet.Vue == kVueRessourceGroupes;
    const size_t n = sujet.Ressources.size();
    // Several groups together get no such column. For a single group the column is kept, but its
    // main rows show the class name there rather than a mark.
    const bool moyenne = o.MoyenneGenerale && !(groupes && n > 1);
    // A single class over the whole year shows two averages, the one of the periods and the one of
    // the services. This can be true only when moyenne is, so the code below tests it inside
    // moyenne.
    const bool detail = !groupes && sujet.Annee && n == 1 && o.MoyenneGenerale;
    const bool metaMatieres = e.Colonnes.PlusieursRessources;

    // The shown columns and, for each, its place in the rows' lists (those follow the first index).
    std::vector<uint32_t> numeros;
    std::vector<TLigneTableauResultats> toutes = ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    // Only the leading columns are shown; the minimum keeps the index within the list if the count
    // is larger.
    const size_t affichees = std::min<size_t>(CompterLignesTableauResultats(), toutes.size());
    const bool generale = MoyenneEstGenerale();
    std::vector<std::pair<TLigneTableauResultats, size_t>> colonnes;
    if (e.Colonnes.RegroupementBulletin) {
        // The order comes from the bulletin index, but the rows' marks follow the display index,
        // so each column keeps its display place. With shown numbers 7, 3, 9 and bulletin numbers
        // 9, 7, 5, the result is 9 at place 2 and 7 at place 0; 5 is not shown and 3 is not in the
        // bulletin, so both are left out.
        std::map<uint32_t, size_t> place;
        for (size_t i = 0; i < affichees; ++i) place[numeros[i]] = i;
        std::vector<uint32_t> numerosBulletin;
        const std::vector<TLigneTableauResultats> bulletin = ColonnesTableauResultats(kIndexColonnesBulletin, &numerosBulletin);
        for (size_t i = 0; i < bulletin.size(); ++i)
            if (auto p = place.find(numerosBulletin[i]); p != place.end()) colonnes.emplace_back(bulletin[i], p->second);
    } else {
        for (size_t i = 0; i < affichees; ++i) colonnes.emplace_back(toutes[i], i);
    }

    std::string texte;
    std::vector<std::string> c;
    if (n == 1) AjouterLigneCopie({NomRessourceCRG(groupes, sujet.Ressources.front())}, texte);
    AjouterLigneCopie({sujet.TextePeriode}, texte);

    // Every table line from here on starts with the same cells: label, rank if asked, average if
    // asked (two with detail), then the columns. A cell added to one kind of line has to be added
    // to all, or the marks shift under the wrong heading.
    c = {""};
    if (o.Rang) c.push_back(TraduireCle("EcnAffResultatGroupeclasseMoyenneClassement"));
    if (moyenne) {
        if (groupes) c.push_back(TraduireCle("EcnAffResultatGroupeClasseMoyenneClasses"));
        else c.push_back(TraduireCle(generale ? "EcnAffResultatGroupeclasseMoyenneGenerale" : "EcnAffResultatGroupeclasseMoyennePartielle"));
        // The single average heading spans two cells; the next line names each of them.
        if (detail) c.emplace_back();
    }
    for (const auto& [col, i] : colonnes) c.push_back(TitreColonneCRG(col, metaMatieres));
    AjouterLigneCopie(c, texte);

    // Coefficients are written for a single class or group only, as is its name above.
    if (n == 1) {
        c = {""};
        if (o.Rang) c.emplace_back();
        if (detail) {
            c.push_back(TraduireCle("EcnAffResultatGroupeClasseMoyenneTrimestres"));
            c.push_back(TraduireCle("EcnAffResultatGroupeClasseMoyenneServices"));
        } else if (moyenne) {
            c.emplace_back();
        }
        // a super-subject's heading has no coefficient of its own
        for (const auto& [col, i] : colonnes) c.push_back(col.EnTete ? std::string() : CoefficientCRG(col.CoefficientPeriode));
        AjouterLigneCopie(c, texte);
    }

    // Each shown main row in display order, followed by its shown period rows.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<LigneMoyennesLue>> periodes;
    // Period rows are grouped under the resource and class pair, the same key their main row is
    // looked up with. Within a group they keep the order of the label index.
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesLibelle))
        if (l.Ligne.Periode != 0 && l.Ligne.Visible) periodes[{l.Ligne.Ressource, l.Ligne.Classe}].push_back(l);
    const auto marques = [&](const LigneMoyennesLue& l) {
        std::vector<TNote> notes;
        const TListeNotes& m = l.Listes.MoyennesColonnes;
        // The index is the column's display place, not its position in the copy. A row whose list
        // is shorter gets a mark without value, so its line still has all its cells.
        for (const auto& [col, i] : colonnes) notes.push_back(i < m.Nombre ? m.Notes[i] : kNoteSansValeur);
        // The marks are added to c after the leading cells the caller has just put there, so c
        // must be restarted for each row.
        AjouterNotesCellules(notes, c);
        AjouterLigneCopie(c, texte);
    };
    bool avecPeriodes = false;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage)) {
        if (l.Ligne.Periode != 0 || !l.Ligne.Visible) continue;
        c = {l.Ligne.Libelle.Texte()};
        if (o.Rang) c.push_back(TexteRangEleve(l.Ligne.Rang));
        if (moyenne) {
            if (groupes) c.push_back(NomRessourceCRG(false, l.Ligne.Classe));
            else if (detail) {
                // Periods first, then services, as in the second heading line.
                c.push_back(NoteCRG(l.Ligne.MoyenneDesPeriodes));
                c.push_back(NoteCRG(l.Ligne.Moyenne));
            } else {
                c.push_back(NoteCRG(l.Ligne.Moyenne));
            }
        }
        marques(l);
        const auto p = periodes.find({l.Ligne.Ressource, l.Ligne.Classe});
        // A main row without shown period rows is complete at this point. Period rows whose main
        // row is hidden are never reached, so they are not written either.
        if (p == periodes.end()) continue;
        avecPeriodes = true;
        for (const LigneMoyennesLue& lp : p->second) {
            c = {TitrePeriodeCRG(lp.Ligne.Classe, lp.Ligne.Periode)};
            if (o.Rang) c.emplace_back();
            if (moyenne) {
                // The period's average goes in the first of the two cells; with detail the second
                // stays empty to keep the marks in place.
                c.push_back(NoteCRG(lp.Ligne.Moyenne));
                if (detail) c.emplace_back();
            }
            marques(lp);
        }
    }
    texte += kFinLigneCopie;

    const bool uneClasse = !groupes && n == 1;
    c = {TraduireCle(groupes ? (n == 1 ? "EcnAffResultatGroupeClasseMoyenneDuGroupe" : "EcnAffResultatGroupeClasseMoyenneDesGroupes")
                             : (n == 1 ? "EcnAffResultatGroupeClasseMoyenneDeLaClasse" : "EcnAffResultatGroupeClasseMoyenneDesClasses"))};
    if (o.Rang) c.emplace_back();
    if (moyenne) {
        if (detail) c.push_back(NoteCRG(e.MoyenneDesPeriodes));
        // The overall average is given for a single class only; for groups or several classes the
        // cell is there but empty.
        c.push_back(uneClasse ? NoteCRG(e.MoyenneGenerale) : "");
    }
    for (const auto& [col, i] : colonnes) c.push_back(NoteCRG(col.MoyenneAnnee));
    AjouterLigneCopie(c, texte);

    // When at least one period row was written, three period lines take the place of the median,
    // highest and lowest lines, and the text ends there. A year table without period rows goes on
    // to those lines instead.
    if (detail && avecPeriodes) {
        for (size_t p = 0; p < 3; ++p) {
            c = {""};
            if (o.Rang) c.emplace_back();
            c.push_back(NoteCRG(e.MoyennesPeriodes[p]));
            c.emplace_back();
            for (const auto& [col, i] : colonnes) c.push_back(NoteCRG(col.MoyennesPeriodes[p]));
            AjouterLigneCopie(c, texte);
        }
        return texte;
    }
    // Each summary line carries its option, its label, its two overall figures and a pointer to
    // the column field it reads, so one loop writes all three. The Haute line, for example, reads
    // PlusHaute from every column.
    struct LigneResume {
        bool Montree;
        const char* Cle;
        TNote Annee, Classe;
        TNote TLigneTableauResultats::*Colonne;
    };
    for (const LigneResume& r : {LigneResume{o.Mediane, "EcnAffResultatGroupeClasseMoyenneNoteMediane", e.MedianePeriodes, e.Mediane,
                                             &TLigneTableauResultats::Mediane},
                                 LigneResume{o.Haute, "EcnAffResultatGroupeClasseMoyenneNoteHaute", e.PlusHautePeriodes, e.PlusHaute,
                                             &TLigneTableauResultats::PlusHaute},
                                 LigneResume{o.Basse, "EcnAffResultatGroupeClasseMoyenneNoteBasse", e.PlusBassePeriodes, e.PlusBasse,
                                             &TLigneTableauResultats::PlusBasse}}) {
        if (!r.Montree) continue;
        c = {TraduireCle(r.Cle)};
        if (o.Rang) c.emplace_back();
        if (moyenne) {
            if (detail) c.push_back(NoteCRG(r.Annee));
            c.push_back(uneClasse ? NoteCRG(r.Classe) : "");
        }
        for (const auto& [col, i] : colonnes) c.push_back(NoteCRG(col.*r.Colonne));
        AjouterLigneCopie(c, texte);
    }
    return texte;
}

bool CopierResultatsGroupeClassePressePapier() {
    const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    // Every refusal comes before the clipboard is touched, so its former content stays.
    if (!ResultatGroupeClasseAffiche || VueResultatGroupeClasse != kVueResultatMoyenne || !e || !e->Lignes) return false;
    SujetCopieResultats sujet;
    // Any sub-view other than the groups is handled as classes.
    sujet.Vue = VueRessourceCourante == kVueRessourceGroupes ? kVueRessourceGroupes : kVueRessourceClasses;
    // Without a list the selection stays empty: the text then has no name or coefficient line, and
    // its summary uses the plural label.
    if (TFicheListeRessources* liste = sujet.Vue == kVueRessourceGroupes ? FicheListeGroupes() : FicheListeClasses())
        sujet.Ressources = liste->Selection();
    // The period text on display is preferred; the selection's text serves only when there is
    // none.
    if (!LireTextePeriodeAffichee(sujet.TextePeriode)) TexteSelectionPeriode(sujet.TextePeriode);
    // the year is the chooser's whole-year item: calculation mode 1, whatever period it leaves selected
    sujet.Annee = ContexteCalculAffiche().Mode == 1;
    const std::optional<std::string> texte =
        TexteResultatsGroupeClasse(*e, sujet, lireOptionsCRG ? lireOptionsCRG() : OptionsParDefautCRG());
    if (!texte) return false;
    QApplication::clipboard()->setText(vcl::AnsiToQString(*texte));
    return true;
}

void InscrireOptionsCopieResultats(OptionsCopieResultats (*lire)()) { lireOptionsCRG = lire; }

void InitialiserCopieResultatsGroupeClasse() {
    // an entry in progress is only ended: the copy comes with the next command
    RegistreCoquille().AjouterRepondeur("CmdCopierPressePapier",
                                        {"FicheAffichageResultatGroupeClasse",
                                         [] { return ResultatGroupeClasseAffiche && VueResultatGroupeClasse == kVueResultatMoyenne; },
                                         [](int32_t) {
                                             if (TerminerSaisieEnCours(false)) return;
                                             CopierResultatsGroupeClassePressePapier();
                                         }});
}

// Drops the reader so that no later copy calls into a screen that is gone.
void FinaliserCopieResultatsGroupeClasse() { lireOptionsCRG = nullptr; }

} // namespace tvl
