#include "dialogs/ChoixIdentiteEleve.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "basefile/FamillesTables.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/ListeSelection.h"
#include "objectdb/Traduction.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"

namespace tvl {

namespace {

using vcl::TRect;
constexpr uint32_t kFormatChoixIdentiteEleve = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

struct ColonneChoixIdentiteEleve {
    const char* Titre;
    int Largeur;
    int Longueur;
    bool Requis;
    std::function<std::string()> Lire;
};

struct Liste {
    ListeChoix Genre;
    const char* Titre;
    std::function<TUniteTable&()> Unite;
    uint32_t Index;
    // Les lignes sont les enregistrements de l'index à partir de la position decalage + 1.
    std::function<uint32_t()> Decalage;
    std::function<uint32_t()> Nombre;
    bool Creation, TexteCreation, Suppression;
    std::vector<ColonneChoixIdentiteEleve> Colonnes;
    std::function<std::string()> Fantome;
};

TFicheListeSelection* F_ChoixIdentiteEleve() { return FicheListeSelection; }
TVyxSortedStringList* L_ChoixIdentiteEleve() { return FicheListeSelection->ListeSelection; }

uint32_t LibellesAvantStatuts() {
    uint32_t n = 0;
    UniteEnumerations().Parcourir(2, [&] {
        if (EnumerationCourante().Genre >= kGenreStatut) return true;
        ++n;
        return false;
    });
    return n;
}

std::string TexteEtablissementChoixIdentite() {
    const auto& e = EtablissementCourant();
    return e.Sigle.Texte() + " " + e.Nom.Texte() + " - " + e.Lieu.Texte();
}
std::string Lieu() {
    std::string t;
    FormaterLieu(t);
    return t;
}

Liste Decrire(ListeChoix genre) {
    const auto zero = [] { return 0u; };
    switch (genre) {
    case ListeChoix::Etablissements:
        return {genre, "TvlAffInfosEleveIdentSelectionEtab", UniteEtablissements, 3, zero,
                [] { return UniteEtablissements().Compter(); }, true, true, true,
                {{"TvlaffInfosEleveIdentCode", 80, 8, false, [] { return EtablissementCourant().Code.Texte(); }},
                 {"TvlaffInfosEleveIdentSigle", 35, 6, true, [] { return EtablissementCourant().Sigle.Texte(); }},
                 {"TvlConstNom", 150, 30, true, [] { return EtablissementCourant().Nom.Texte(); }},
                 {"TvlaffInfosEleveIdentLieu", 250, 30, true, [] { return EtablissementCourant().Lieu.Texte(); }}},
                TexteEtablissementChoixIdentite};
    case ListeChoix::Lieux:
        return {genre, "TvlAffInfosEleveIdentLieuSelectionLieu", UniteLieux, 2, zero, [] { return UniteLieux().Compter(); },
                true, false, true, {{"TvlConstLibelle", 200, 30, true, Lieu}}, Lieu};
    case ListeChoix::Statuts:
        return {genre, "TvlAffInfosEleveIdentSelectionStatut", UniteEnumerations, 2, LibellesAvantStatuts,
                [] { return EnumerationsCompterGenre(kGenreStatut); }, true, true, true,
                {{"TvlConstLibelle", 300, 35, true, [] { return EnumerationCourante().Libelle.Texte(); }}},
                [] { return EnumerationCourante().Libelle.Texte(); }};
    case ListeChoix::Formations:
        return {genre, "TvlAffInfosEleveIdentSelectionFormation", UniteMefs, 2, zero, [] { return UniteMefs().Compter(); },
                true, true, true,
                {{"TvlAffInfosEleveIdentCode1", 60, 6, true, [] { return MefCourant().CodeFormation.Texte(); }},
                 {"TvlAffInfosEleveIdentCode2", 60, 6, true, [] { return MefCourant().CodeSpecialite.Texte(); }},
                 {"TvlConstLibelle", 300, 40, true, [] { return MefCourant().Libelle.Texte(); }}},
                [] { return MefCourant().Libelle.Texte(); }};
    case ListeChoix::Classes:
        // la classe vide par défaut, première par le nom, n'est jamais montrée
        return {genre, "TvlAffInfosEleveIdentSelectionClasse", UniteClasses, UniteClasses().Description().IndexNom,
                [] { return 1u; }, [] { return UniteClasses().Compter() > 0 ? UniteClasses().Compter() - 1 : 0u; }, true,
                true, false, {{"TvlConstNom", 150, 40, true, [] { return ClasseCourante().Nom.Texte(); }}},
                [] { return ClasseCourante().Nom.Texte(); }};
    }
    return {};
}

// L'état d'une liste ouverte : sa description, l'élément choisi, le tampon de la ligne de création.
struct Ouverte {
    Liste D;
    uint32_t Choisi = 0;
    std::vector<std::string> Tampon{};
    TTableStockage* T() const { return D.Unite().Table(); }
    bool AllerALigne(int ligne) const {
        return T() && ligne > 0 && uint32_t(ligne) <= D.Nombre() &&
               StockageAllerALaPosition(T(), D.Index, D.Decalage() + uint32_t(ligne));
    }
    // La ligne (depuis 1) d'un enregistrement, 0 quand il n'est pas listé.
    int LigneDe(uint32_t numero) const {
        if (!T() || numero == 0) return 0;
        TPositionSauvee garde(T());
        const uint32_t p = StockagePositionDuRecord(T(), numero, D.Index);
        return p > D.Decalage() && p - D.Decalage() <= D.Nombre() ? int(p - D.Decalage()) : 0;
    }
    void Rafraichir() {
        F_ChoixIdentiteEleve()->NombreLignes = int32_t(D.Nombre());
        L_ChoixIdentiteEleve()->DefinirNombreLignes(F_ChoixIdentiteEleve()->NombreLignes, 2, 0);
        L_ChoixIdentiteEleve()->ViderSelection();
        if (const int l = LigneDe(Choisi)) L_ChoixIdentiteEleve()->SelectionnerLigne(l);
        // l'élément choisi de nouveau (celui qu'une création vient de faire) se valide
        F_ChoixIdentiteEleve()->ValiderSelonSelection();
        L_ChoixIdentiteEleve()->Invalidate();
    }
};

Ouverte* gOuverte = nullptr;

TDessinColonne TitreChoixIdentiteEleve(const std::string& texte) {
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, texte, kFormatChoixIdentiteEleve);
    };
}

void Saisir(size_t colonne, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    Ouverte& o = *gOuverte;
    const ColonneChoixIdentiteEleve& c = o.D.Colonnes[colonne];
    const bool creation = liste->EtatSaisie & esCreation;
    continuer = false;
    std::string texte;
    if (creation) texte = o.Tampon[colonne];
    else {
        if (!o.AllerALigne(row - liste->FixedRows() + 1)) return;
        texte = c.Lire();
    }
    bool valide;
    {
        // ni Entrée ni Échap ne ferment la fenêtre pendant la saisie
        TBoutonsSuspendusListeSelection b;
        valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, c.Longueur, !creation, c.Requis, nullptr,
                                        touche, texte);
    }
    if (!valide || (c.Requis && texte.empty())) {
        o.Rafraichir();
        return;
    }
    if (!creation) {
        // un changement refusé (un autre élément a déjà cette clé) ne change rien, sans message
        if (ModifierDansListeChoix(o.D.Genre, int(colonne) + 1, texte) && o.T()) o.Choisi = StockageNumeroRecordCourant(o.T());
        o.Rafraichir();
        return;
    }
    o.Tampon[colonne] = texte;
    if (colonne + 1 < o.D.Colonnes.size()) {
        // la saisie passe à la colonne suivante, sauf quittée par un clic ailleurs
        continuer = touche == tvRetour || touche == tvTabulationAvant;
        L_ChoixIdentiteEleve()->Invalidate();
        return;
    }
    if (CreerDansListeChoix(o.D.Genre, o.Tampon)) {
        o.Choisi = o.T() ? StockageNumeroRecordCourant(o.T()) : 0;
        o.Tampon.assign(o.D.Colonnes.size(), std::string());
    }
    o.Rafraichir();
}

void Remplir() {
    Ouverte& o = *gOuverte;
    L_ChoixIdentiteEleve()->SupprimerColonnes();
    F_ChoixIdentiteEleve()->ModeCoche = 0;
    L_ChoixIdentiteEleve()->Liste->SetVyxOptions((o.D.Creation ? AvecCreation : 0) | (o.D.Suppression ? AvecSuppression : 0) | AvecModification);
    const std::string nouveau = o.D.TexteCreation ? TraduireCle("TvlConstNouveau") : std::string();
    for (size_t i = 0; i < o.D.Colonnes.size(); ++i) {
        const ColonneChoixIdentiteEleve& c = o.D.Colonnes[i];
        TDessinColonne creation = [i, nouveau](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& cv = liste->Canvas();
            cv.Brush.Color = liste->CreateColor();
            const std::string& tape = gOuverte->Tampon[i];
            const bool commencee = std::any_of(gOuverte->Tampon.begin(), gOuverte->Tampon.end(), [](const std::string& s) { return !s.empty(); });
            cv.Font.SetColor(commencee ? vcl::clBlack : vcl::clNavy);
            cv.Font.SetStyle(commencee ? 0 : vcl::fsBold);
            cv.Font.SetSize(GrandesPolices ? 8 : 7);
            DessinerTexteCellule(cv, r, 2, 0, commencee ? tape : (i == 0 ? nouveau : std::string()), kFormatChoixIdentiteEleve);
        };
        TDessinColonne cellule = [i](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& cv = liste->Canvas();
            const bool choisie = etat & gdSelected;
            cv.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            cv.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            TPositionSauvee garde(gOuverte->T());
            const std::string t = gOuverte->AllerALigne(row - liste->FixedRows() + 1) ? gOuverte->D.Colonnes[i].Lire() : std::string();
            DessinerTexteCellule(cv, r, 2, 0, t, kFormatChoixIdentiteEleve);
        };
        L_ChoixIdentiteEleve()->AjouterColonne(std::to_string(i + 1), c.Largeur, TitreChoixIdentiteEleve(TraduireCle(c.Titre)), creation, cellule,
                            [i](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& t, bool& cont) {
                                Saisir(i, l, col, row, t, cont);
                            },
                            "");
    }
    F_ChoixIdentiteEleve()->ProcAccederAuPremier = [](TVyxCustomList* l, TListCoord c) { return gOuverte->AllerALigne(c.Y - l->FixedRows() + 1); };
    F_ChoixIdentiteEleve()->ProcAvancer = [](TVyxCustomList*, TListCoord) { return StockageAllerAuSuivant(gOuverte->T(), gOuverte->D.Index); };
    F_ChoixIdentiteEleve()->ProcSelection = [](TVyxCustomList* l) {
        Ouverte& o = *gOuverte;
        if (l->NombreLignesSelectionnees() == 0) {
            o.Choisi = 0;
            o.Tampon.assign(o.D.Colonnes.size(), std::string());
            return false;
        }
        if (!o.AllerALigne(l->LigneSelectionnee(1))) return false;
        o.Choisi = StockageNumeroRecordCourant(o.T());
        return true;
    };
    F_ChoixIdentiteEleve()->ProcSuppression = [](TVyxCustomList* l) {
        Ouverte& o = *gOuverte;
        if (!o.D.Suppression || l->NombreLignesSelectionnees() == 0 || !o.AllerALigne(l->LigneSelectionnee(1))) return;
        if (SupprimerDansListeChoix(o.D.Genre)) o.Choisi = 0;
        o.Rafraichir();
    };
    F_ChoixIdentiteEleve()->ProcSauverPointeurs = SauverPositionsTables;
    F_ChoixIdentiteEleve()->ProcRestaurerPointeurs = RestaurerPositionsTables;
    F_ChoixIdentiteEleve()->ProcAccederInfoFantome = [](TVyxCustomList*, int, int) {
        Ouverte& o = *gOuverte;
        if (!o.T() || o.Choisi == 0) return std::string();
        TPositionSauvee garde(o.T());
        return StockageAllerAuRecord(o.T(), o.Choisi) ? o.D.Fantome() : std::string();
    };
    if (o.D.Genre == ListeChoix::Lieux)
        // la frappe va au premier lieu dont le libellé vient à ou après le texte, sinon à la dernière ligne
        F_ChoixIdentiteEleve()->ProcParseur = [](TVyxCustomList*, const std::string& texte) {
            Ouverte& o = *gOuverte;
            const std::string cle = QString::fromLatin1(texte.substr(0, 30).c_str()).toUpper().toStdString();
            TPositionSauvee garde(o.T());
            const int32_t n = int32_t(o.D.Nombre());
            for (int32_t ligne = 1; ligne <= n; ++ligne)
                if (o.AllerALigne(ligne) &&
                    QString::fromLatin1(LieuCourant().Libelle.Texte().c_str()).toUpper().toStdString() >= cle)
                    return ligne;
            return n > 0 ? n : int32_t(-1);
        };
    F_ChoixIdentiteEleve()->NombreLignes = int32_t(o.D.Nombre());
}

bool ChoisirChoixIdentiteEleve(ListeChoix genre) {
    Ouverte o{Decrire(genre)};
    if (!o.D.Unite || !o.T() || gOuverte) return false;
    o.Tampon.assign(o.D.Colonnes.size(), std::string());
    gOuverte = &o;
    const bool valide = OuvrirListeSelection({100, 100}, TraduireCle(o.D.Titre), "", Remplir, nullptr, 4) == vcl::mrOk;
    gOuverte = nullptr;
    // l'appelant lit l'élément choisi comme l'enregistrement courant de la table
    return valide && o.Choisi != 0 && StockageAllerAuRecord(o.T(), o.Choisi);
}

bool PremierChoisi(uint32_t& element) {
    const std::vector<uint32_t> e = ElementsChoisis();
    if (e.empty()) return false;
    element = e.front();
    return true;
}

// La ligne choisie (depuis 1, la première étant « aucun ») et son élément.
bool PremiereLigne(int& ligne, uint32_t& element) {
    const std::vector<int> lignes = LignesChoisies();
    const std::vector<uint32_t> e = ElementsChoisis();
    if (lignes.empty() || e.empty()) return false;
    ligne = lignes.front();
    element = e.front();
    return true;
}

std::unique_ptr<TBoutonsSuspendusListeSelection> gBoutonsSuspendus;

} // namespace

void InitialiserChoixIdentiteEleve() {
    DialoguesEcrans.SuspendreBoutons = [](bool suspendre) {
        if (suspendre) gBoutonsSuspendus = std::make_unique<TBoutonsSuspendusListeSelection>();
        else gBoutonsSuspendus.reset();
    };
    DialoguesPersonnes.Choisir = ChoisirChoixIdentiteEleve;
    DialoguesEcrans.ChoisirRegime = [](QWidget* ancre, uint32_t& regime) {
        return SelectionnerRegime(ancre) && PremierChoisi(regime);
    };
    DialoguesEcrans.ChoisirMatiere = [](QWidget* ancre, uint32_t& matiere) {
        return SelectionnerMatieres(ancre, true, false) && PremierChoisi(matiere);
    };
    DialoguesEcrans.ChoixClassesOffert = [] { return true; };
    DialoguesEcrans.ChoisirClasses = [](QWidget* sur, int& ligne, uint32_t& classe) {
        return SelectionnerClasses(sur, true, false, false) && PremiereLigne(ligne, classe);
    };
    DialoguesEcrans.ChoisirEntreprise = [](QWidget* sur, uint32_t& entreprise) {
        return SelectionnerEntreprise(sur) && PremierChoisi(entreprise);
    };
    DialoguesEcrans.ChoisirResponsables = [](QWidget* sur, int& ligne, uint32_t& responsables) {
        return SelectionnerResponsables(sur) && PremiereLigne(ligne, responsables);
    };
}

void FinaliserChoixIdentiteEleve() {
    gBoutonsSuspendus.reset();
}

} // namespace tvl
