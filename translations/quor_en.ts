<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Quor</name>
    <message>
        <source>quor : aucun écran graphique ici (ni DISPLAY ni WAYLAND_DISPLAY), la fenêtre ne peut pas s&apos;ouvrir ; sans fenêtre : quor impedances, quor lignes, quor diagrammes ou quor trace (quor --help).</source>
        <translation>quor: no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY), the window cannot open; without a window: quor impedances, quor lignes, quor diagrammes or quor trace (quor --help).</translation>
    </message>
    <message>
        <source>quor : langue « %1 » inconnue ; les choix sont --langue fr (français) ou --langue en (anglais).</source>
        <translation>quor: unknown language &quot;%1&quot;; the choices are --langue fr (French) or --langue en (English).</translation>
    </message>
    <message>
        <source>Fichier QUOR.INI introuvable</source>
        <translation>File QUOR.INI not found</translation>
    </message>
    <message>
        <source>La longueur électrique %1 cm sort de la plage des entiers 32 bits : elle n&apos;est pas retenue</source>
        <translation>The electrical length %1 cm is beyond the range of 32-bit integers: it is not kept</translation>
    </message>
    <message>
        <source>--%1 : « %2 » n&apos;est pas un nombre (point décimal).</source>
        <translation>--%1: &quot;%2&quot; is not a number (decimal point).</translation>
    </message>
    <message>
        <source>longueur physique d&apos;une branche, en cm (2060)</source>
        <translation>physical length of one leg, in cm (2060)</translation>
    </message>
    <message>
        <source>coefficient de vélocité du fil (0.97)</source>
        <translation>velocity factor of the wire (0.97)</translation>
    </message>
    <message>
        <source>longueur physique de la ligne, en cm (1800)</source>
        <translation>physical length of the ladder line, in cm (1800)</translation>
    </message>
    <message>
        <source>coefficient de vélocité de la ligne (0.92)</source>
        <translation>velocity factor of the line (0.92)</translation>
    </message>
    <message>
        <source>diamètre du fil, en mm (2)</source>
        <translation>wire diameter, in mm (2)</translation>
    </message>
    <message>
        <source>matériau du fil (cuivre)</source>
        <translation>wire material (cuivre = copper)</translation>
    </message>
    <message>
        <source>sol (moyen)</source>
        <translation>ground (moyen = average)</translation>
    </message>
    <message>
        <source>impédance caractéristique de la ligne (450)</source>
        <translation>characteristic impedance of the line (450)</translation>
    </message>
    <message>
        <source>pertes de la ligne adaptée, dB/100 m à 10 MHz (0.55)</source>
        <translation>matched line loss, dB/100 m at 10 MHz (0.55)</translation>
    </message>
    <message>
        <source>bandes à calculer (toutes celles du fichier des bandes)</source>
        <translation>bands to compute (all those of the band file)</translation>
    </message>
    <message>
        <source>accord choisi (moyen)</source>
        <translation>tuning chosen (moyen = series, low or medium impedance)</translation>
    </message>
    <message>
        <source>limite basse impédance (0.8)</source>
        <translation>low impedance limit (0.8)</translation>
    </message>
    <message>
        <source>limite moyenne impédance (0.6)</source>
        <translation>medium impedance limit (0.6)</translation>
    </message>
    <message>
        <source>limite accord parallèle (1)</source>
        <translation>parallel tuning limit (1)</translation>
    </message>
    <message>
        <source>format de sortie (csv)</source>
        <translation>output format (csv or texte = text)</translation>
    </message>
    <message>
        <source>Pas de fichier des bandes %1 ici : les bandes livrées sont utilisées.
</source>
        <translation>No band file %1 here: the delivered bands are used.
</translation>
    </message>
    <message>
        <source>--%1 : un coefficient de vélocité ne peut pas être nul.</source>
        <translation>--%1: a velocity factor cannot be zero.</translation>
    </message>
    <message>
        <source>--materiau : choisissez cuivre, aluminium ou parfait.</source>
        <translation>--materiau: choose cuivre (copper), aluminium or parfait (perfect conductor).</translation>
    </message>
    <message>
        <source>--sol : choisissez libre, parfait, pauvre, moyen, bon, mer ou EPSR,SIGMA.</source>
        <translation>--sol: choose libre (free space), parfait (perfect), pauvre (poor), moyen (average), bon (good), mer (sea water) or EPSR,SIGMA.</translation>
    </message>
    <message>
        <source>--accord : choisissez bas, moyen ou parallele.</source>
        <translation>--accord: choose bas (series, low), moyen (series, low or medium) or parallele (parallel).</translation>
    </message>
    <message>
        <source>--bandes : la bande %1 m n&apos;est pas dans le fichier des bandes.</source>
        <translation>--bandes: the %1 m band is not in the band file.</translation>
    </message>
    <message>
        <source>quor %1 : argument inattendu « %2 ».
</source>
        <translation>quor %1: unexpected argument &quot;%2&quot;.
</translation>
    </message>
    <message>
        <source>Impédances vues par la boîte d&apos;accord, calculées avec NEC-2.</source>
        <translation>Impedances seen by the tuner, computed with NEC-2.</translation>
    </message>
    <message>
        <source>--format : choisissez csv ou texte.</source>
        <translation>--format: choose csv or texte (text).</translation>
    </message>
    <message>
        <source>début de la plage de longueurs de ligne, en cm (500)</source>
        <translation>start of the range of line lengths, in cm (500)</translation>
    </message>
    <message>
        <source>fin de la plage, en cm (3000)</source>
        <translation>end of the range, in cm (3000)</translation>
    </message>
    <message>
        <source>vérifie chaque bande sur toute sa largeur, pas seulement à sa référence</source>
        <translation>checks each band over its whole width, not only at its reference</translation>
    </message>
    <message>
        <source>Longueurs de ligne qui conviennent aux bandes choisies.</source>
        <translation>Line lengths that suit the chosen bands.</translation>
    </message>
    <message>
        <source>--%1 : « %2 » n&apos;est pas un nombre entier de centimètres.</source>
        <translation>--%1: &quot;%2&quot; is not a whole number of centimetres.</translation>
    </message>
    <message>
        <source>En accord parallèle avec une limite de 1 ou plus, toutes les longueurs conviennent.
</source>
        <translation>With parallel tuning and a limit of 1 or more, every length suits.
</translation>
    </message>
    <message>
        <source>Aucune longueur ne convient à toutes les bandes : les meilleurs compromis suivent.
</source>
        <translation>No length suits every band: the best compromises follow.
</translation>
    </message>
    <message>
        <source>pas de la grille, en degrés, diviseur de 90 (2)</source>
        <translation>grid step, in degrees, a divisor of 90 (2)</translation>
    </message>
    <message>
        <source>une ligne par bande : gain maximal et sa direction</source>
        <translation>one line per band: maximum gain and its direction</translation>
    </message>
    <message>
        <source>Diagrammes de rayonnement calculés avec NEC-2.</source>
        <translation>Radiation patterns computed with NEC-2.</translation>
    </message>
    <message>
        <source>--pas : le pas doit diviser 90 et être compris entre 0.5 et 30 degrés.</source>
        <translation>--pas: the step must divide 90 and lie between 0.5 and 30 degrees.</translation>
    </message>
    <message>
        <source>quor : commande inconnue « %1 ».
</source>
        <translation>quor: unknown command &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>le fichier d&apos;aide n&apos;existe pas ou n&apos;est pas dans le bon dossier!</source>
        <translation>the help file does not exist or is not in the right folder!</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>En cm</source>
        <translation>In cm</translation>
    </message>
    <message>
        <source>Visualisation des zones d&apos;impédance sur le feeder d&apos;alimentation d&apos;une antenne Type QUOR</source>
        <translation>Impedance zones along the feeder of a QUOR type antenna</translation>
    </message>
    <message>
        <source>Longueur physique d&apos;une branche :</source>
        <translation>Physical length of one leg:</translation>
    </message>
    <message>
        <source>Coef de vélocité :</source>
        <translation>Velocity factor:</translation>
    </message>
    <message>
        <source>Choix du coefficient de vélocité pour le dipole</source>
        <translation>Velocity factor of the doublet wire</translation>
    </message>
    <message>
        <source>Longueur physique du feeder :</source>
        <translation>Physical length of the feeder:</translation>
    </message>
    <message>
        <source>Choix du coefficient de vélocité de la ligne d&apos;alimentation</source>
        <translation>Velocity factor of the ladder line</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Lancement des calculs</source>
        <translation>Start the computation</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source> Accord Série </source>
        <translation> Series tuning </translation>
    </message>
    <message>
        <source> Accord Parallèle </source>
        <translation> Parallel tuning </translation>
    </message>
    <message>
        <source>Impédance basse</source>
        <translation>Low impedance</translation>
    </message>
    <message>
        <source>Accord Série, calcul basse impédance</source>
        <translation>Series tuning, low impedance</translation>
    </message>
    <message>
        <source>Impédance moyenne</source>
        <translation>Medium impedance</translation>
    </message>
    <message>
        <source>Accord Série, calcul basse ou moyenne impédance</source>
        <translation>Series tuning, low or medium impedance</translation>
    </message>
    <message>
        <source>Impédance haute</source>
        <translation>High impedance</translation>
    </message>
    <message>
        <source>Accord Parallèle, calcul haute impédance</source>
        <translation>Parallel tuning, high impedance</translation>
    </message>
    <message>
        <source> Bandes à utiliser </source>
        <translation> Bands to use </translation>
    </message>
    <message>
        <source>Choix des bandes de travail de l&apos;antenne</source>
        <translation>The bands the antenna is to work on</translation>
    </message>
    <message>
        <source> Longueur Physique - Longueur Electrique </source>
        <translation> Physical Length - Electrical Length </translation>
    </message>
    <message>
        <source>Longueur physique d&apos;une branche</source>
        <translation>Physical length of one leg</translation>
    </message>
    <message>
        <source>Longueur électrique d&apos;une branche</source>
        <translation>Electrical length of one leg</translation>
    </message>
    <message>
        <source>Longueur physique du feeder</source>
        <translation>Physical length of the feeder</translation>
    </message>
    <message>
        <source>Longueur éléctrique du feeder</source>
        <translation>Electrical length of the feeder</translation>
    </message>
    <message>
        <source>----- Dipole -----</source>
        <translation>---- Doublet ----</translation>
    </message>
    <message>
        <source>---- Feeder ----</source>
        <translation>---- Feeder ----</translation>
    </message>
    <message>
        <source>Modification longueur demi-dipôle</source>
        <translation>Change the length of one leg</translation>
    </message>
    <message>
        <source>Modification longueur echelle</source>
        <translation>Change the length of the ladder line</translation>
    </message>
    <message>
        <source>AB et BC varient alors que la longueur AC reste fixe</source>
        <translation>AB and BC change while the length AC stays fixed</translation>
    </message>
    <message>
        <source>Lobes de rayonnement de lantenne</source>
        <translation>Radiation lobes of the antenna</translation>
    </message>
    <message>
        <source>Visualisation des diagrammes de rayonnement dans le plan</source>
        <translation>Radiation patterns in the plane</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ouverture du fichier d&apos;aide</source>
        <translation>Open the help file</translation>
    </message>
    <message>
        <source>Zones à privilégier</source>
        <translation>Preferred zones</translation>
    </message>
    <message>
        <source>Réservé à une utilisation future</source>
        <translation>Reserved for future use</translation>
    </message>
    <message>
        <source>Basse impédance</source>
        <translation>Low impedance</translation>
    </message>
    <message>
        <source>Moyenne impédance</source>
        <translation>Medium impedance</translation>
    </message>
    <message>
        <source>Accord Parallèle</source>
        <translation>Parallel tuning</translation>
    </message>
    <message>
        <source>Correspond à une valeur &lt; à 150 ohms</source>
        <translation>Stands for a value &lt; 150 ohms</translation>
    </message>
    <message>
        <source>Correspond à une valeur &lt; 500 ohms</source>
        <translation>Stands for a value &lt; 500 ohms</translation>
    </message>
    <message>
        <source>Correspond à une valeur &gt; 1000 Ohms</source>
        <translation>Stands for a value &gt; 1000 ohms</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Fréquences des bandes</source>
        <translation>Band frequencies</translation>
    </message>
    <message>
        <source>Permet de changer la valeur des fréquences de références</source>
        <translation>Change the reference frequencies</translation>
    </message>
    <message>
        <source>A Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Longueurs de ligne conseillées…</source>
        <translation>Suggested line lengths…</translation>
    </message>
    <message>
        <source>Impédances calculées (NEC-2)…</source>
        <translation>Computed impedances (NEC-2)…</translation>
    </message>
    <message>
        <source>Diagrammes calculés (NEC-2)…</source>
        <translation>Computed patterns (NEC-2)…</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save the picture…</translation>
    </message>
    <message>
        <source>Copier l&apos;image</source>
        <translation>Copy the picture</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Vous devez cocher au moins une bande</source>
        <translation>You must tick at least one band</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas defini l&apos;antenne et/ou sa ligne</source>
        <translation>You have not defined the antenna and/or its line</translation>
    </message>
    <message>
        <source>Le tracé des zones d&apos;impédance, enregistré en PNG sans fenêtre.</source>
        <translation>The impedance zone plot, saved as PNG without a window.</translation>
    </message>
    <message>
        <source>image à écrire (obligatoire)</source>
        <translation>picture to write (required)</translation>
    </message>
    <message>
        <source>bandes à tracer (toutes celles du fichier des bandes)</source>
        <translation>bands to plot (all those of the band file)</translation>
    </message>
    <message>
        <source>quor trace : --png : donnez le fichier image à écrire.
</source>
        <translation>quor trace: --png: give the picture file to write.
</translation>
    </message>
    <message>
        <source>quor trace : --accord : choisissez bas, moyen ou parallele.
</source>
        <translation>quor trace: --accord: choose bas (series, low), moyen (series, low or medium) or parallele (parallel).
</translation>
    </message>
    <message>
        <source>quor trace : --bandes : la bande %1 m n&apos;est pas dans le fichier des bandes.
</source>
        <translation>quor trace: --bandes: the %1 m band is not in the band file.
</translation>
    </message>
    <message>
        <source>quor trace : impossible d&apos;écrire l&apos;image %1 : %2
</source>
        <translation>quor trace: cannot write the picture %1: %2
</translation>
    </message>
    <message>
        <source>Le fichier des bandes %1 n&apos;existe pas.</source>
        <translation>The band file %1 does not exist.</translation>
    </message>
    <message>
        <source>Le fichier des bandes %1 ne peut pas être lu : %2</source>
        <translation>The band file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Le fichier des bandes %1 est mal formé à la ligne %2 : il faut la bande en mètres en colonnes 1-2 et la fréquence en kHz en colonnes 4-8.</source>
        <translation>The band file %1 is malformed at line %2: the band in metres goes in columns 1-2 and the frequency in kHz in columns 4-8.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier des bandes %1 : %2
Le fichier précédent est inchangé.</source>
        <translation>Cannot write the band file %1: %2
The previous file is unchanged.</translation>
    </message>
    <message>
        <source>Ligne %1, colonne « %2 »</source>
        <translation>Row %1, column &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Bandes</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Fréquences</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas un nombre entier valide</source>
        <translation>%1: &quot;%2&quot; is not a valid whole number</translation>
    </message>
    <message>
        <source>%1 : la bande %2 ne tient pas dans le fichier des bandes (de %3 à %4 m)</source>
        <translation>%1: the band %2 does not fit in the band file (from %3 to %4 m)</translation>
    </message>
    <message>
        <source>%1 : la fréquence %2 kHz doit être comprise entre %3 et %4 kHz</source>
        <translation>%1: the frequency %2 kHz must lie between %3 and %4 kHz</translation>
    </message>
    <message>
        <source>Sauvegarder définitivement les fréquences ?</source>
        <translation>Save the frequencies for good?</translation>
    </message>
    <message>
        <source>La longueur de branche « %1 » doit être un nombre entier positif de centimètres.</source>
        <translation>The leg length &quot;%1&quot; must be a positive whole number of centimetres.</translation>
    </message>
    <message>
        <source>La longueur de ligne « %1 » doit être un nombre entier de centimètres.</source>
        <translation>The line length &quot;%1&quot; must be a whole number of centimetres.</translation>
    </message>
    <message>
        <source> ; %1 m : jusqu&apos;à %2</source>
        <translation>; %1 m: up to %2</translation>
    </message>
    <message>
        <source> ; marge %1</source>
        <translation>; margin %1</translation>
    </message>
    <message>
        <source>Longueurs de ligne conseillées</source>
        <translation>Suggested line lengths</translation>
    </message>
    <message>
        <source>accord parallèle</source>
        <translation>parallel tuning</translation>
    </message>
    <message>
        <source>accord série, basse impédance</source>
        <translation>series tuning, low impedance</translation>
    </message>
    <message>
        <source>accord série, basse ou moyenne impédance</source>
        <translation>series tuning, low or medium impedance</translation>
    </message>
    <message>
        <source>Branche : %1 cm, coefficient %2 ; ligne : coefficient %3 ; %4</source>
        <translation>Leg: %1 cm, velocity factor %2; line: velocity factor %3; %4</translation>
    </message>
    <message>
        <source>Modèle :</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>tracé idéal</source>
        <translation>ideal plot</translation>
    </message>
    <message>
        <source>antenne réelle (NEC-2)</source>
        <translation>real antenna (NEC-2)</translation>
    </message>
    <message>
        <source>sur toute la bande</source>
        <translation>over the whole band</translation>
    </message>
    <message>
        <source>Une longueur ne convient à une bande que si elle convient à toutes ses fréquences : les deux bords, la référence et des points entre eux</source>
        <translation>A length suits a band only if it suits all its frequencies: both edges, the reference and points between them</translation>
    </message>
    <message>
        <source>Longueur physique de la ligne de</source>
        <translation>Physical length of the line from</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Met le milieu de l&apos;intervalle choisi dans la longueur du feeder</source>
        <translation>Puts the middle of the chosen range into the feeder length</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Les deux bornes de la plage doivent être des nombres entiers de centimètres.</source>
        <translation>Both ends of the range must be whole numbers of centimetres.</translation>
    </message>
    <message>
        <source>En accord parallèle avec une limite de 1 ou plus, aucune barre n&apos;est jamais tracée : toutes les longueurs conviennent, aucune n&apos;est à conseiller plutôt qu&apos;une autre.</source>
        <translation>With parallel tuning and a limit of 1 or more, no bar is ever drawn: every length suits, none is to be advised over another.</translation>
    </message>
    <message>
        <source>Jusqu&apos;à %1 fréquences par bande vérifiées.</source>
        <translation>Up to %1 frequencies checked per band.</translation>
    </message>
    <message>
        <source>Aucune longueur ne convient entre %1 et %2 cm.</source>
        <translation>No length suits between %1 and %2 cm.</translation>
    </message>
    <message>
        <source>Aucune longueur ne convient à toutes les bandes : voici les meilleurs compromis.</source>
        <translation>No length suits every band: here are the best compromises.</translation>
    </message>
    <message>
        <source>Calcul NEC-2 en cours (%1 fréquences)…</source>
        <translation>NEC-2 computing (%1 frequencies)…</translation>
    </message>
    <message>
        <source>La longueur de départ doit être d&apos;au moins 1 cm.</source>
        <translation>The start length must be at least 1 cm.</translation>
    </message>
    <message>
        <source>La plage est inversée : « de » doit être inférieur ou égal à « à ».</source>
        <translation>The range is reversed: &quot;from&quot; must be less than or equal to &quot;to&quot;.</translation>
    </message>
    <message>
        <source>La plage dépasse %1 cm : réduisez-la.</source>
        <translation>The range exceeds %1 cm: narrow it.</translation>
    </message>
    <message>
        <source>La bande %1 m a une fréquence nulle.</source>
        <translation>The %1 m band has a frequency of zero.</translation>
    </message>
    <message>
        <source>Cochez au moins une bande.</source>
        <translation>Tick at least one band.</translation>
    </message>
    <message>
        <source>La longueur de branche « %1 » n&apos;est pas un nombre entier de centimètres.</source>
        <translation>The leg length &quot;%1&quot; is not a whole number of centimetres.</translation>
    </message>
    <message>
        <source>Le coefficient de vélocité de la branche est nul.</source>
        <translation>The velocity factor of the leg is zero.</translation>
    </message>
    <message>
        <source>Le coefficient de vélocité de la ligne doit être positif.</source>
        <translation>The velocity factor of the line must be positive.</translation>
    </message>
    <message>
        <source>La branche n&apos;a pas de longueur électrique positive.</source>
        <translation>The leg has no positive electrical length.</translation>
    </message>
    <message>
        <source>Le modèle NEC-2 n&apos;a pas encore les impédances de l&apos;antenne.</source>
        <translation>The NEC-2 model does not have the antenna&apos;s impedances yet.</translation>
    </message>
    <message>
        <source>%1 m : pas de limites de bande connues, fréquence de référence seule.</source>
        <translation>%1 m: no known band edges, reference frequency only.</translation>
    </message>
    <message>
        <source>A_Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Antenne Quor   Version %1</source>
        <translation>Quor antenna   Version %1</translation>
    </message>
    <message>
        <source>Pour les radioamateurs, 73 !</source>
        <translation>For radio amateurs, 73!</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>longueur de ligne (m)</source>
        <translation>line length (m)</translation>
    </message>
    <message>
        <source>longueur actuelle</source>
        <translation>current length</translation>
    </message>
    <message>
        <source>basse ≤</source>
        <translation>low ≤</translation>
    </message>
    <message>
        <source>moyenne ≤</source>
        <translation>medium ≤</translation>
    </message>
    <message>
        <source>Antenne et ligne</source>
        <translation>Antenna and line</translation>
    </message>
    <message>
        <source>Branche :</source>
        <translation>Leg:</translation>
    </message>
    <message>
        <source>Ligne :</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Hauteur (m) :</source>
        <translation>Height (m):</translation>
    </message>
    <message>
        <source>Diamètre (mm) :</source>
        <translation>Diameter (mm):</translation>
    </message>
    <message>
        <source>Diamètre du fil</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>conducteur parfait</source>
        <translation>perfect conductor</translation>
    </message>
    <message>
        <source>Matériau :</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>sol saisi (εr, σ)</source>
        <translation>typed ground (εr, σ)</translation>
    </message>
    <message>
        <source>Sol :</source>
        <translation>Ground:</translation>
    </message>
    <message>
        <source>εr du sol :</source>
        <translation>Ground εr:</translation>
    </message>
    <message>
        <source>Permittivité relative du sol</source>
        <translation>Relative permittivity of the ground</translation>
    </message>
    <message>
        <source>σ du sol (S/m) :</source>
        <translation>Ground σ (S/m):</translation>
    </message>
    <message>
        <source>Conductivité du sol</source>
        <translation>Ground conductivity</translation>
    </message>
    <message>
        <source>Impédance caractéristique de la ligne, en ohms</source>
        <translation>Characteristic impedance of the line, in ohms</translation>
    </message>
    <message>
        <source>Z0 de la ligne (Ω) :</source>
        <translation>Line Z0 (Ω):</translation>
    </message>
    <message>
        <source>Pertes (dB/100 m à 10 MHz) :</source>
        <translation>Loss (dB/100 m at 10 MHz):</translation>
    </message>
    <message>
        <source>Pertes de la ligne adaptée ; elles croissent comme la racine de la fréquence</source>
        <translation>Matched line loss; it grows as the square root of the frequency</translation>
    </message>
    <message>
        <source>hauteur</source>
        <translation>height</translation>
    </message>
    <message>
        <source>diamètre</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>pertes</source>
        <translation>loss</translation>
    </message>
    <message>
        <source>εr et σ du sol doivent être des nombres.</source>
        <translation>Ground εr and σ must be numbers.</translation>
    </message>
    <message>
        <source>La bande %1 m a une fréquence nulle ou négative.</source>
        <translation>The %1 m band has a zero or negative frequency.</translation>
    </message>
    <message>
        <source>Ligne : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz

</source>
        <translation>Line: Z0 %1 Ω, velocity factor %2, %3 m, loss %4 dB/100 m at 10 MHz

</translation>
    </message>
    <message>
        <source>bande</source>
        <translation>band</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>ROS</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>%1 m sur toute la bande : |Z_C| de %2 à %3 Ω, au pire %4 ; l&apos;accord choisi %5
</source>
        <translation>%1 m over the whole band: |Z_C| from %2 to %3 Ω, at worst %4; the chosen tuning %5
</translation>
    </message>
    <message>
        <source>convient</source>
        <translation>suits</translation>
    </message>
    <message>
        <source>ne convient pas partout</source>
        <translation>does not suit everywhere</translation>
    </message>
    <message>
        <source>Impédances calculées (NEC-2)</source>
        <translation>Computed impedances (NEC-2)</translation>
    </message>
    <message>
        <source>Bande</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Pertes (dB)</source>
        <translation>Loss (dB)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Tracé idéal</source>
        <translation>Ideal plot</translation>
    </message>
    <message>
        <source>|Z_C| sur la bande</source>
        <translation>|Z_C| over the band</translation>
    </message>
    <message>
        <source>Au pire</source>
        <translation>At worst</translation>
    </message>
    <message>
        <source>Exporter CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Exporter le tableau</source>
        <translation>Export the table</translation>
    </message>
    <message>
        <source>%1 cm, coefficient %2</source>
        <translation>%1 cm, velocity factor %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 : %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>espace libre</source>
        <translation>free space</translation>
    </message>
    <message>
        <source>sol parfait</source>
        <translation>perfect ground</translation>
    </message>
    <message>
        <source>sol pauvre (εr 5, σ 0,001)</source>
        <translation>poor ground (εr 5, σ 0.001)</translation>
    </message>
    <message>
        <source>sol moyen (εr 13, σ 0,005)</source>
        <translation>average ground (εr 13, σ 0.005)</translation>
    </message>
    <message>
        <source>bon sol (εr 20, σ 0,03)</source>
        <translation>good ground (εr 20, σ 0.03)</translation>
    </message>
    <message>
        <source>eau de mer (εr 80, σ 5)</source>
        <translation>sea water (εr 80, σ 5)</translation>
    </message>
    <message>
        <source>La longueur de branche doit être positive.</source>
        <translation>The leg length must be positive.</translation>
    </message>
    <message>
        <source>La hauteur doit être comprise entre 0 (exclu) et %1 m.</source>
        <translation>The height must lie between 0 (excluded) and %1 m.</translation>
    </message>
    <message>
        <source>Le diamètre du fil doit être positif.</source>
        <translation>The wire diameter must be positive.</translation>
    </message>
    <message>
        <source>Le diamètre du fil doit être plus petit que la branche.</source>
        <translation>The wire diameter must be smaller than the leg.</translation>
    </message>
    <message>
        <source>La permittivité du sol doit être comprise entre 1 et 100.</source>
        <translation>The ground permittivity must lie between 1 and 100.</translation>
    </message>
    <message>
        <source>La conductivité du sol doit être comprise entre 0 (exclu) et 100 S/m.</source>
        <translation>The ground conductivity must lie between 0 (excluded) and 100 S/m.</translation>
    </message>
    <message>
        <source>L&apos;impédance Z0 de la ligne doit être comprise entre %1 et %2 Ω.</source>
        <translation>The line impedance Z0 must lie between %1 and %2 Ω.</translation>
    </message>
    <message>
        <source>Le coefficient de vélocité de la ligne doit être compris entre 0 (exclu) et 1.</source>
        <translation>The velocity factor of the line must lie between 0 (excluded) and 1.</translation>
    </message>
    <message>
        <source>La longueur de la ligne ne peut pas être négative.</source>
        <translation>The line length cannot be negative.</translation>
    </message>
    <message>
        <source>Les pertes de la ligne doivent être comprises entre 0 et %1 dB/100 m.</source>
        <translation>The line loss must lie between 0 and %1 dB/100 m.</translation>
    </message>
    <message>
        <source>Pas encore de réglages d&apos;antenne (%1) : valeurs par défaut.</source>
        <translation>No antenna settings yet (%1): default values.</translation>
    </message>
    <message>
        <source>Réglages d&apos;antenne illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Antenna settings unreadable (%1: %2): default values.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages d&apos;antenne %1 : %2</source>
        <translation>Cannot write the antenna settings %1: %2</translation>
    </message>
    <message>
        <source>Fichier des limites de bandes, ligne %1 : il faut « bande début fin », en mètres puis en kHz, le début avant la fin.</source>
        <translation>Band edge file, line %1: &quot;band start end&quot; is needed, in metres then in kHz, the start before the end.</translation>
    </message>
    <message>
        <source>%1 : %2 ; limites livrées utilisées.</source>
        <translation>%1: %2; delivered edges used.</translation>
    </message>
    <message>
        <source>bas</source>
        <translation>low</translation>
    </message>
    <message>
        <source>ref</source>
        <translation>ref</translation>
    </message>
    <message>
        <source>haut</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Le moteur NEC-2 (nec2c) est introuvable. Installez-le avec « sudo apt-get install nec2c », puis recommencez ; le reste du programme fonctionne sans lui.</source>
        <translation>The NEC-2 engine (nec2c) cannot be found. Install it with &quot;sudo apt-get install nec2c&quot;, then try again; the rest of the program works without it.</translation>
    </message>
    <message>
        <source>Impossible de créer un dossier temporaire pour NEC-2 : %1</source>
        <translation>Cannot create a temporary folder for NEC-2: %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier d&apos;entrée de NEC-2 : %1</source>
        <translation>Cannot write the NEC-2 input file: %1</translation>
    </message>
    <message>
        <source>Calcul NEC-2 annulé.</source>
        <translation>NEC-2 computation cancelled.</translation>
    </message>
    <message>
        <source>NEC-2 a échoué (code de sortie %1) : %2</source>
        <translation>NEC-2 failed (exit code %1): %2</translation>
    </message>
    <message>
        <source>aucun message</source>
        <translation>no message</translation>
    </message>
    <message>
        <source>Le rapport de NEC-2 est illisible : %1 résultats trouvés sur %2 attendus%3</source>
        <translation>The NEC-2 report is unreadable: %1 results found of %2 expected%3</translation>
    </message>
    <message>
        <source>Fréquence invalide : %1 MHz.</source>
        <translation>Invalid frequency: %1 MHz.</translation>
    </message>
    <message>
        <source>Le pas de la grille doit diviser 90° et être compris entre 0,5 et 30°.</source>
        <translation>The grid step must divide 90° and lie between 0.5 and 30°.</translation>
    </message>
    <message>
        <source>basse</source>
        <translation>low</translation>
    </message>
    <message>
        <source>moyenne</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>haute</source>
        <translation>high</translation>
    </message>
    <message>
        <source>basse impédance</source>
        <translation>low impedance</translation>
    </message>
    <message>
        <source>moyenne impédance</source>
        <translation>medium impedance</translation>
    </message>
    <message>
        <source>haute impédance</source>
        <translation>high impedance</translation>
    </message>
    <message>
        <source>sol εr %1, σ %2 S/m</source>
        <translation>ground εr %1, σ %2 S/m</translation>
    </message>
    <message>
        <source>Diagrammes calculés (NEC-2)</source>
        <translation>Computed patterns (NEC-2)</translation>
    </message>
    <message>
        <source>Gain max</source>
        <translation>Max gain</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Départ</source>
        <translation>Take-off</translation>
    </message>
    <message>
        <source>Angle de départ : élévation du gain maximal</source>
        <translation>Take-off angle: elevation of the maximum gain</translation>
    </message>
    <message>
        <source>Vue idéale :</source>
        <translation>Ideal view:</translation>
    </message>
    <message>
        <source>Calcul NEC-2 des diagrammes en cours (%1 bandes)…</source>
        <translation>NEC-2 computing the patterns (%1 bands)…</translation>
    </message>
    <message>
        <source>plan du fil</source>
        <translation>wire plane</translation>
    </message>
    <message>
        <source>%1 m : azimut dans le plan du fil, max %2 dBi</source>
        <translation>%1 m: azimuth in the plane of the wire, max %2 dBi</translation>
    </message>
    <message>
        <source>Vue idéale pour %1 m (branche de %2 λ, en espace libre) :</source>
        <translation>Ideal view for %1 m (leg of %2 λ, in free space):</translation>
    </message>
    <message>
        <source>Valeur non finie dans le calcul</source>
        <translation>Non-finite value in the computation</translation>
    </message>
    <message>
        <source>Dépassement de capacité : %1 sort de la plage des entiers %2 bits</source>
        <translation>Overflow: %1 is beyond the range of %2-bit integers</translation>
    </message>
    <message>
        <source>Division par zéro</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier valide</source>
        <translation>&quot;%1&quot; is not a valid whole number</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Erreur inattendue : %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image %1 : %2</source>
        <translation>Cannot write the picture %1: %2</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>cuivre</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>aluminium</source>
        <translation>aluminium</translation>
    </message>
    <message>
        <source>parfait</source>
        <translation>perfect</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Aucune longueur n&apos;est proposée sur un résultat impossible.</source>
        <translation>No length is proposed on an impossible result.</translation>
    </message>
    <message>
        <source>%1 m : aucun résultat possible de NEC-2 sur cette bande
</source>
        <translation>%1 m: no possible NEC-2 result on this band
</translation>
    </message>
    <message>
        <source>n&apos;est pas jugé partout (résultat impossible)</source>
        <translation>is not judged everywhere (impossible result)</translation>
    </message>
    <message>
        <source>%1 fréquences calculées par NEC-2, %2 segments par longueur d&apos;onde.</source>
        <translation>%1 frequencies computed by NEC-2, %2 segments per wavelength.</translation>
    </message>
    <message>
        <source>%1 point(s) de la bande sans résultat possible de NEC-2</source>
        <translation>%1 point(s) of the band without a possible NEC-2 result</translation>
    </message>
    <message>
        <source>NEC-2 donne un résultat impossible à %1 MHz (R = %2 Ω) : fil trop près du sol ?</source>
        <translation>NEC-2 gives an impossible result at %1 MHz (R = %2 Ω): wire too close to the ground?</translation>
    </message>
    <message>
        <source>%1 fréquence(s) calculée(s) avec le sol approché (coefficient de réflexion), le sol exact y donnant un résultat impossible.</source>
        <translation>%1 frequency(ies) computed over the approximate ground (reflection coefficient), where the exact ground gave an impossible result.</translation>
    </message>
    <message>
        <source>calculé avec le sol approché (coefficient de réflexion) : le sol exact donnait un résultat impossible</source>
        <translation>computed over the approximate ground (reflection coefficient): the exact ground gave an impossible result</translation>
    </message>
    <message>
        <source>La ligne ne peut pas porter de puissance vers une charge sans résistance.</source>
        <translation>The line cannot carry power to a load without resistance.</translation>
    </message>
    <message>
        <source>boîte en T manuelle</source>
        <translation>manual T tuner</translation>
    </message>
    <message>
        <source>boîte automatique en L</source>
        <translation>automatic L tuner</translation>
    </message>
    <message>
        <source>boîte intégrée au transceiver (ROS ≤ 3)</source>
        <translation>transceiver&apos;s built-in tuner (SWR ≤ 3)</translation>
    </message>
    <message>
        <source>boîte automatique externe (ROS ≤ 10)</source>
        <translation>external automatic tuner (SWR ≤ 10)</translation>
    </message>
    <message>
        <source>boîte personnalisée</source>
        <translation>custom tuner</translation>
    </message>
    <message>
        <source>il faudrait %1 µH, la bobine va de %2 à %3 µH</source>
        <translation>%1 µH would be needed, the coil goes from %2 to %3 µH</translation>
    </message>
    <message>
        <source>il faudrait %1 pF pour %2, le condensateur va de %3 à %4 pF</source>
        <translation>%1 pF would be needed for %2, the capacitor goes from %3 to %4 pF</translation>
    </message>
    <message>
        <source>Le ROS maximal de la boîte doit être compris entre 1 et 100.</source>
        <translation>The tuner&apos;s maximum SWR must lie between 1 and 100.</translation>
    </message>
    <message>
        <source>Le condensateur minimal (%1 pF) doit être plus petit que le maximal (%2 pF).</source>
        <translation>The minimum capacitor (%1 pF) must be smaller than the maximum (%2 pF).</translation>
    </message>
    <message>
        <source>La bobine minimale (%1 µH) doit être plus petite que la maximale (%2 µH).</source>
        <translation>The minimum coil (%1 µH) must be smaller than the maximum (%2 µH).</translation>
    </message>
    <message>
        <source>La tension maximale des condensateurs doit être comprise entre 0 (aucune) et 100 kV.</source>
        <translation>The capacitors&apos; voltage rating must lie between 0 (none) and 100 kV.</translation>
    </message>
    <message>
        <source>Le balun est de rapport 1:1 ou 4:1.</source>
        <translation>The balun ratio is 1:1 or 4:1.</translation>
    </message>
    <message>
        <source>ROS %1 à l&apos;entrée de la boîte, elle accorde jusqu&apos;à %2</source>
        <translation>SWR %1 at the tuner&apos;s input, it matches up to %2</translation>
    </message>
    <message>
        <source>la charge n&apos;a pas de résistance positive</source>
        <translation>the load has no positive resistance</translation>
    </message>
    <message>
        <source>--boite : choisissez t, l, ros3, ros10 ou perso.</source>
        <translation>--boite: choose t, l, ros3, ros10 or perso.</translation>
    </message>
    <message>
        <source>--ros-max ne vaut que pour --boite ros3, ros10.</source>
        <translation>--ros-max only applies to --boite ros3, ros10.</translation>
    </message>
    <message>
        <source>--balun : choisissez 1 ou 4.</source>
        <translation>--balun: choose 1 or 4.</translation>
    </message>
    <message>
        <source>boîte : t en T manuelle, l automatique en L, ros3 intégrée au transceiver, ros10 automatique externe, perso (t)</source>
        <translation>tuner: t manual T, l automatic L, ros3 transceiver&apos;s built-in, ros10 external automatic, perso custom (t)</translation>
    </message>
    <message>
        <source>condensateur minimal, en pF</source>
        <translation>minimum capacitor, in pF</translation>
    </message>
    <message>
        <source>condensateur maximal, en pF</source>
        <translation>maximum capacitor, in pF</translation>
    </message>
    <message>
        <source>bobine minimale, en µH</source>
        <translation>minimum coil, in µH</translation>
    </message>
    <message>
        <source>bobine maximale, en µH</source>
        <translation>maximum coil, in µH</translation>
    </message>
    <message>
        <source>coefficient de qualité de la bobine</source>
        <translation>quality factor of the coil</translation>
    </message>
    <message>
        <source>coefficient de qualité des condensateurs (1000)</source>
        <translation>quality factor of the capacitors (1000)</translation>
    </message>
    <message>
        <source>ROS que la boîte accorde au plus (ros3, ros10)</source>
        <translation>highest SWR the tuner matches (ros3, ros10)</translation>
    </message>
    <message>
        <source>balun entre la ligne et la boîte, idéal (1)</source>
        <translation>balun between the line and the tuner, ideal (1)</translation>
    </message>
    <message>
        <source>puissance de l&apos;émetteur, en W (100)</source>
        <translation>transmitter power, in W (100)</translation>
    </message>
    <message>
        <source>tension crête admise par les condensateurs, en kV</source>
        <translation>peak voltage rating of the capacitors, in kV</translation>
    </message>
    <message>
        <source>impédance vue en C, avant le balun : sans NEC-2 ni ligne (avec --frequence)</source>
        <translation>impedance seen at C, before the balun: no NEC-2, no line (with --frequence)</translation>
    </message>
    <message>
        <source>fréquence de --charge, en kHz</source>
        <translation>frequency of --charge, in kHz</translation>
    </message>
    <message>
        <source>Ce que fait la boîte d&apos;accord sur chaque bande : réglages, pertes, tensions.</source>
        <translation>What the tuner does on each band: settings, losses, voltages.</translation>
    </message>
    <message>
        <source>--charge et --frequence vont ensemble.</source>
        <translation>--charge and --frequence go together.</translation>
    </message>
    <message>
        <source>--charge : « %1 » n&apos;est pas une impédance R+jX (par exemple 400-j120).</source>
        <translation>--charge: &quot;%1&quot; is not an impedance R+jX (for example 400-j120).</translation>
    </message>
    <message>
        <source>--charge : la résistance doit être positive.</source>
        <translation>--charge: the resistance must be positive.</translation>
    </message>
    <message>
        <source>--frequence : donnez une fréquence positive en kHz.</source>
        <translation>--frequence: give a positive frequency in kHz.</translation>
    </message>
    <message>
        <source>Puissance %1 W, balun %2:1 (pertes du balun non comptées)

</source>
        <translation>Power %1 W, balun %2:1 (balun losses not counted)

</translation>
    </message>
    <message>
        <source>pas d&apos;accord (%1)</source>
        <translation>no match (%1)</translation>
    </message>
    <message>
        <source>C1 %1 pF, L %2 µH, C2 %3 pF</source>
        <translation>C1 %1 pF, L %2 µH, C2 %3 pF</translation>
    </message>
    <message>
        <source>L %1 µH, C %2 pF côté %3</source>
        <translation>L %1 µH, C %2 pF on the %3 side</translation>
    </message>
    <message>
        <source>charge</source>
        <translation>load</translation>
    </message>
    <message>
        <source>émetteur</source>
        <translation>transmitter</translation>
    </message>
    <message>
        <source>accordé</source>
        <translation>matched</translation>
    </message>
    <message>
        <source>, pertes boîte %1 dB</source>
        <translation>, tuner loss %1 dB</translation>
    </message>
    <message>
        <source>, ligne %1 dB</source>
        <translation>, line %1 dB</translation>
    </message>
    <message>
        <source> ; %1 W à l&apos;antenne, %2 kV crête en C</source>
        <translation>; %1 W at the antenna, %2 kV peak at C</translation>
    </message>
    <message>
        <source> ; tension des condensateurs au-delà de leur limite</source>
        <translation>; capacitor voltage beyond its rating</translation>
    </message>
    <message>
        <source>Réglages de la boîte en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Tuner settings partly unreadable (%1): default values for those.</translation>
    </message>
    <message>
        <source>Réglages de la boîte illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Tuner settings unreadable (%1: %2): default values.</translation>
    </message>
    <message>
        <source>Réglages de la boîte trop longs (%1) : valeurs par défaut.</source>
        <translation>Tuner settings too long (%1): default values.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages de la boîte %1 : %2</source>
        <translation>Cannot write the tuner settings %1: %2</translation>
    </message>
    <message>
        <source>Boîte d&apos;accord…</source>
        <translation>Tuner…</translation>
    </message>
    <message>
        <source>Pertes totales (boîte et ligne) selon la longueur de ligne</source>
        <translation>Total loss (tuner and line) against line length</translation>
    </message>
    <message>
        <source>pertes (dB)</source>
        <translation>loss (dB)</translation>
    </message>
    <message>
        <source>%1 m : aucun accord</source>
        <translation>%1 m: no match</translation>
    </message>
    <message>
        <source>Boîte d&apos;accord</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Accord</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Réglage</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Boîte (dB)</source>
        <translation>Tuner (dB)</translation>
    </message>
    <message>
        <source>Ligne (dB)</source>
        <translation>Line (dB)</translation>
    </message>
    <message>
        <source>Total (dB)</source>
        <translation>Total (dB)</translation>
    </message>
    <message>
        <source>Antenne (W)</source>
        <translation>Antenna (W)</translation>
    </message>
    <message>
        <source>En C (kV)</source>
        <translation>At C (kV)</translation>
    </message>
    <message>
        <source>Ligne max (kV)</source>
        <translation>Line max (kV)</translation>
    </message>
    <message>
        <source>Condensateurs (kV)</source>
        <translation>Capacitors (kV)</translation>
    </message>
    <message>
        <source>Tension crête aux bornes de la ligne, côté boîte</source>
        <translation>Peak voltage at the line&apos;s terminals, tuner side</translation>
    </message>
    <message>
        <source>Tension crête la plus haute sur la ligne, et où</source>
        <translation>Highest peak voltage on the line, and where</translation>
    </message>
    <message>
        <source>Tension crête sur C1 et C2 (ou sur C)</source>
        <translation>Peak voltage on C1 and C2 (or on C)</translation>
    </message>
    <message>
        <source>Boîte :</source>
        <translation>Tuner:</translation>
    </message>
    <message>
        <source>C min (pF) :</source>
        <translation>C min (pF):</translation>
    </message>
    <message>
        <source>Capacité minimale de chaque condensateur</source>
        <translation>Minimum capacitance of each capacitor</translation>
    </message>
    <message>
        <source>C max (pF) :</source>
        <translation>C max (pF):</translation>
    </message>
    <message>
        <source>Capacité maximale de chaque condensateur</source>
        <translation>Maximum capacitance of each capacitor</translation>
    </message>
    <message>
        <source>L min (µH) :</source>
        <translation>L min (µH):</translation>
    </message>
    <message>
        <source>Inductance minimale de la bobine</source>
        <translation>Minimum inductance of the coil</translation>
    </message>
    <message>
        <source>L max (µH) :</source>
        <translation>L max (µH):</translation>
    </message>
    <message>
        <source>Inductance maximale de la bobine</source>
        <translation>Maximum inductance of the coil</translation>
    </message>
    <message>
        <source>Q de la bobine :</source>
        <translation>Coil Q:</translation>
    </message>
    <message>
        <source>Ses pertes : une résistance série ωL/Q</source>
        <translation>Its loss: a series resistance ωL/Q</translation>
    </message>
    <message>
        <source>Q des condensateurs :</source>
        <translation>Capacitor Q:</translation>
    </message>
    <message>
        <source>Leurs pertes : une résistance série X/Q</source>
        <translation>Their loss: a series resistance X/Q</translation>
    </message>
    <message>
        <source>ROS accepté :</source>
        <translation>SWR accepted:</translation>
    </message>
    <message>
        <source>La boîte accorde jusqu&apos;à ce ROS à son entrée</source>
        <translation>The tuner matches up to this SWR at its input</translation>
    </message>
    <message>
        <source>Tension des condensateurs (kV crête) :</source>
        <translation>Capacitor rating (kV peak):</translation>
    </message>
    <message>
        <source>Au-delà, la ligne du tableau est marquée ; 0 : pas de limite</source>
        <translation>Beyond it, the table&apos;s row is marked; 0: no limit</translation>
    </message>
    <message>
        <source>Balun :</source>
        <translation>Balun:</translation>
    </message>
    <message>
        <source>Puissance (W) :</source>
        <translation>Power (W):</translation>
    </message>
    <message>
        <source>Puissance de l&apos;émetteur</source>
        <translation>Transmitter power</translation>
    </message>
    <message>
        <source>C min</source>
        <translation>C min</translation>
    </message>
    <message>
        <source>C max</source>
        <translation>C max</translation>
    </message>
    <message>
        <source>L min</source>
        <translation>L min</translation>
    </message>
    <message>
        <source>L max</source>
        <translation>L max</translation>
    </message>
    <message>
        <source>Q de la bobine</source>
        <translation>coil Q</translation>
    </message>
    <message>
        <source>Q des condensateurs</source>
        <translation>capacitor Q</translation>
    </message>
    <message>
        <source>ROS accepté</source>
        <translation>SWR accepted</translation>
    </message>
    <message>
        <source>tension des condensateurs</source>
        <translation>capacitor rating</translation>
    </message>
    <message>
        <source>puissance</source>
        <translation>power</translation>
    </message>
    <message>
        <source>Le champ « %1 » n&apos;est pas un nombre.</source>
        <translation>The &quot;%1&quot; field is not a number.</translation>
    </message>
    <message>
        <source>non : %1</source>
        <translation>no: %1</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Le pire point de la bande</source>
        <translation>The band&apos;s worst point</translation>
    </message>
    <message>
        <source>%1 à %2 m</source>
        <translation>%1 at %2 m</translation>
    </message>
    <message>
        <source>Au-delà de la tension admise par les condensateurs</source>
        <translation>Beyond the capacitors&apos; voltage rating</translation>
    </message>
    <message>
        <source>modèle : tracé idéal, antenne réelle, ou antenne réelle et votre boîte d&apos;accord (ideal)</source>
        <translation>model: ideal plot (ideal), real antenna (nec), or real antenna and your tuner (boite) (ideal)</translation>
    </message>
    <message>
        <source>avec --modele boite : pertes totales admises, boîte et ligne, en dB (1)</source>
        <translation>with --modele boite: total loss allowed, tuner and line, in dB (1)</translation>
    </message>
    <message>
        <source>--modele : choisissez ideal, nec ou boite.</source>
        <translation>--modele: choose ideal, nec or boite.</translation>
    </message>
    <message>
        <source>--perte-max : donnez une perte positive en dB.</source>
        <translation>--perte-max: give a positive loss in dB.</translation>
    </message>
    <message>
        <source>pas d&apos;accord</source>
        <translation>no match</translation>
    </message>
    <message>
        <source>antenne réelle et votre boîte d&apos;accord</source>
        <translation>real antenna and your tuner</translation>
    </message>
    <message>
        <source>Le tracé idéal suit le tracé des zones ; l&apos;antenne réelle utilise les impédances calculées par NEC-2 et les réglages de la fenêtre des impédances ; avec votre boîte, une longueur convient quand la boîte de la fenêtre « Boîte d&apos;accord » l&apos;accorde avec des pertes totales d&apos;au plus la limite</source>
        <translation>The ideal plot follows the zone plot; the real antenna uses the impedances computed by NEC-2 and the settings of the impedance window; with your tuner, a length suits when the tuner of the &quot;Tuner&quot; window matches it with a total loss of at most the limit</translation>
    </message>
    <message>
        <source>Pertes totales admises, boîte et ligne, en dB</source>
        <translation>Total loss allowed, tuner and line, in dB</translation>
    </message>
    <message>
        <source>pertes max (dB) :</source>
        <translation>max loss (dB):</translation>
    </message>
    <message>
        <source>Les pertes max doivent être un nombre de dB positif.</source>
        <translation>The max loss must be a positive number of dB.</translation>
    </message>
    <message>
        <source>La perte admise doit être positive.</source>
        <translation>The loss allowed must be positive.</translation>
    </message>
    <message>
        <source>Calcul NEC-2 annulé : changez un réglage pour le relancer.</source>
        <translation>NEC-2 run cancelled: change a setting to run it again.</translation>
    </message>
    <message>
        <source>|Y| : hauteur de la courbe du tracé à l&apos;extrémité de la ligne, de 0 à 1, comparée au seuil de la zone ; la marge est l&apos;écart à ce seuil, dans la même unité.</source>
        <translation>|Y|: height of the plot&apos;s curve at the end of the line, from 0 to 1, compared with the zone&apos;s threshold; the margin is the distance to that threshold, in the same unit.</translation>
    </message>
    <message>
        <source>|Z_C| en ohms à l&apos;extrémité de la ligne, calculé avec NEC-2 ; la marge est l&apos;écart au seuil de la zone, en ohms.</source>
        <translation>|Z_C| in ohms at the end of the line, computed with NEC-2; the margin is the distance to the zone&apos;s threshold, in ohms.</translation>
    </message>
    <message>
        <source>Pertes totales de la boîte et de la ligne ; la marge est ce qui reste sous la limite, en dB.</source>
        <translation>Total loss of the tuner and the line; the margin is what is left under the limit, in dB.</translation>
    </message>
    <message>
        <source>Calcul NEC-2 annulé : modifiez un réglage pour le relancer.</source>
        <translation>NEC-2 run cancelled: change a setting to run it again.</translation>
    </message>
    <message>
        <source>Rien à exporter : aucun résultat à jour.</source>
        <translation>Nothing to export: no up-to-date result.</translation>
    </message>
    <message>
        <source>Le diamètre du fil doit être compris entre %1 et %2 mm : plus fin, il ne tiendrait pas une antenne ; plus gros, c&apos;est un tube.</source>
        <translation>The wire diameter must be between %1 and %2 mm: thinner, it would not hold an antenna up; thicker, it is a tube.</translation>
    </message>
    <message>
        <source>Le fil doit être au-dessus du sol d&apos;au moins %1 fois son rayon (%2 cm) : plus bas, le modèle de fil mince de NEC-2 ne s&apos;applique plus.</source>
        <translation>The wire must be above ground by at least %1 times its radius (%2 cm): lower, NEC-2&apos;s thin-wire model no longer applies.</translation>
    </message>
    <message>
        <source>Réglages de l&apos;antenne illisibles ou hors limites (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Antenna settings unreadable or out of range (%1): defaults used for those.</translation>
    </message>
    <message>
        <source>Réglages d&apos;antenne trop longs pour en être (%1) : valeurs par défaut.</source>
        <translation>Antenna settings file too long to be one (%1): defaults used.</translation>
    </message>
    <message>
        <source>%1 m : %2 kHz hors de %3–%4 kHz</source>
        <translation>%1 m: %2 kHz outside %3–%4 kHz</translation>
    </message>
    <message>
        <source>Fréquence de référence hors des limites de sa bande (%1) : vérifiez la table des bandes ou %2.</source>
        <translation>Reference frequency outside its band&apos;s edges (%1): check the band table or %2.</translation>
    </message>
    <message>
        <source>À %1 MHz, ce doublet demanderait plus de %2 segments, le plus que le calcul accepte : raccourcissez la branche ou décochez cette bande.</source>
        <translation>At %1 MHz this doublet would need more than %2 segments, the most the computation accepts: shorten the leg or untick that band.</translation>
    </message>
    <message>
        <source>Fil trop gros pour le modèle de fil mince de NEC-2 à %1 MHz : ses segments de %2 cm doivent mesurer au moins %3 fois le rayon du fil, soit un diamètre d&apos;au plus %4 mm.</source>
        <translation>Wire too thick for NEC-2&apos;s thin-wire model at %1 MHz: its %2 cm segments must be at least %3 times the wire&apos;s radius, that is a diameter of at most %4 mm.</translation>
    </message>
    <message>
        <source>fil</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>Direction du gain maximal : 0° perpendiculaire au fil, angles dans le sens horaire</source>
        <translation>Direction of the maximum gain: 0° perpendicular to the wire, angles clockwise</translation>
    </message>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>%1 m : azimut à %2° d&apos;élévation, max %3 dBi à %4°</source>
        <translation>%1 m: azimuth at %2° elevation, max %3 dBi at %4°</translation>
    </message>
    <message>
        <source>élévation vers %1°</source>
        <translation>elevation towards %1°</translation>
    </message>
    <message>
        <source>élévation vers %1°, départ %2°</source>
        <translation>elevation towards %1°, take-off %2°</translation>
    </message>
    <message>
        <source>Rien à enregistrer : aucun diagramme à jour.</source>
        <translation>Nothing to save: no up-to-date pattern.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Arrête le calcul en cours</source>
        <translation>Stops the running computation</translation>
    </message>
    <message>
        <source>Calcul annulé : modifiez un réglage pour le relancer.</source>
        <translation>Computation cancelled: change a setting to run it again.</translation>
    </message>
    <message>
        <source>quor : attention — %1</source>
        <translation>quor: warning — %1</translation>
    </message>
    <message>
        <source>La hauteur des bouts doit être comprise entre 0 (exclu) et %1 m.</source>
        <translation>The height of the ends must be between 0 (excluded) and %1 m.</translation>
    </message>
    <message>
        <source>L&apos;angle entre les branches vu de dessus doit être compris entre %1 et 180°.</source>
        <translation>The angle between the legs seen from above must be between %1 and 180°.</translation>
    </message>
    <message>
        <source>La retombée ne peut pas être négative.</source>
        <translation>The tail cannot be negative.</translation>
    </message>
    <message>
        <source>Les deux branches pendent presque l&apos;une contre l&apos;autre (moins de %1° entre elles) : écartez les bouts.</source>
        <translation>The two legs hang almost against each other (less than %1° apart): move the ends apart.</translation>
    </message>
    <message>
        <source>gauche</source>
        <translation>left</translation>
    </message>
    <message>
        <source>droit</source>
        <translation>right</translation>
    </message>
    <message>
        <source>La retombée (%1 m) doit être plus courte que la branche (%2 m).</source>
        <translation>The tail (%1 m) must be shorter than the leg (%2 m).</translation>
    </message>
    <message>
        <source>Hauteur du bout %1 : %2 m. Une branche de %3 m%4 partant de %5 m ne descend pas plus bas que %6 m.</source>
        <translation>Height of the %1 end: %2 m. A %3 m leg%4 starting at %5 m reaches no lower than %6 m.</translation>
    </message>
    <message>
        <source>Hauteur du bout %1 : %2 m. Une branche de %3 m%4 partant de %5 m ne monte pas plus haut que %6 m.</source>
        <translation>Height of the %1 end: %2 m. A %3 m leg%4 starting at %5 m reaches no higher than %6 m.</translation>
    </message>
    <message>
        <source> (sans sa retombée)</source>
        <translation> (without its tail)</translation>
    </message>
    <message>
        <source>Le fil descend à %1 m du sol : au-dessus d&apos;un sol réel, il doit en rester à au moins %2 m (hauteurs des bouts, retombée).</source>
        <translation>The wire comes down to %1 m above the ground: over a real ground it must stay at least %2 m above it (end heights, tail).</translation>
    </message>
    <message>
        <source>hauteur du point d&apos;alimentation au-dessus du sol, en m (10)</source>
        <translation>height of the feed point above the ground, in m (10)</translation>
    </message>
    <message>
        <source>hauteur des bouts (gauche,droit), en m (celle du point d&apos;alimentation)</source>
        <translation>height of the ends (left,right), in m (that of the feed point)</translation>
    </message>
    <message>
        <source>angle entre les branches vu de dessus, en degrés (180)</source>
        <translation>angle between the legs seen from above, in degrees (180)</translation>
    </message>
    <message>
        <source>longueur pendant à la verticale au bout de chaque branche, en m (0)</source>
        <translation>length hanging straight down at the end of each leg, in m (0)</translation>
    </message>
    <message>
        <source>--hauteur-bouts : « %1 » : une hauteur H pour les deux bouts ou H1,H2 (gauche,droit), en m, entre 0 (exclu) et %2.</source>
        <translation>--hauteur-bouts: “%1”: one height H for both ends or H1,H2 (left,right), in m, between 0 (excluded) and %2.</translation>
    </message>
    <message>
        <source>Hauteur du point d&apos;alimentation au-dessus du sol (le sommet d&apos;un V inversé)</source>
        <translation>Height of the feed point above the ground (the apex of an inverted V)</translation>
    </message>
    <message>
        <source>Forme du doublet</source>
        <translation>Shape of the doublet</translation>
    </message>
    <message>
        <source>= centre</source>
        <translation>= centre</translation>
    </message>
    <message>
        <source>Bout gauche (m) :</source>
        <translation>Left end (m):</translation>
    </message>
    <message>
        <source>Hauteur du bout gauche ; vide : à la hauteur du centre. Plus bas : V inversé ; des bouts inégaux : doublet incliné.</source>
        <translation>Height of the left end; empty: at the height of the centre. Lower: inverted V; unequal ends: sloping doublet.</translation>
    </message>
    <message>
        <source>Bout droit (m) :</source>
        <translation>Right end (m):</translation>
    </message>
    <message>
        <source>Hauteur du bout droit ; vide : à la hauteur du centre.</source>
        <translation>Height of the right end; empty: at the height of the centre.</translation>
    </message>
    <message>
        <source>Angle vu de dessus (°) :</source>
        <translation>Angle seen from above (°):</translation>
    </message>
    <message>
        <source>Angle entre les branches vu de dessus : 180 pour un fil droit, jusqu&apos;à %1.</source>
        <translation>Angle between the legs seen from above: 180 for a straight wire, down to %1.</translation>
    </message>
    <message>
        <source>Retombée (m) :</source>
        <translation>Tail (m):</translation>
    </message>
    <message>
        <source>Longueur qui pend à la verticale au bout de chaque branche (comprise dans la branche).</source>
        <translation>Length hanging straight down at the end of each leg (part of the leg).</translation>
    </message>
    <message>
        <source>En haut, le doublet vu de côté au-dessus du sol, les hauteurs en mètres ; en bas, vu de dessus, avec l&apos;écart entre les bouts. Même échelle.</source>
        <translation>Above, the doublet seen from the side over the ground, heights in metres; below, seen from above, with the span between the ends. Same scale.</translation>
    </message>
    <message>
        <source>La hauteur d&apos;un bout doit être un nombre, ou rester vide pour la hauteur du centre.</source>
        <translation>The height of an end must be a number, or stay empty for the height of the centre.</translation>
    </message>
    <message>
        <source>angle vu de dessus</source>
        <translation>angle seen from above</translation>
    </message>
    <message>
        <source>retombée</source>
        <translation>tail</translation>
    </message>
    <message>
        <source>, bouts à %1 m</source>
        <translation>, ends at %1 m</translation>
    </message>
    <message>
        <source>, bouts à %1 et %2 m</source>
        <translation>, ends at %1 and %2 m</translation>
    </message>
    <message>
        <source>, branches à %1° vues de dessus</source>
        <translation>, legs %1° apart seen from above</translation>
    </message>
    <message>
        <source>, retombées de %1 m</source>
        <translation>, tails of %1 m</translation>
    </message>
    <message>
        <source>Azimut : 0° perpendiculaire au fil (trait brun ; plié, à la ligne entre ses bouts), angles dans le sens horaire, comme la vue idéale. Élévation : depuis l&apos;horizon.</source>
        <translation>Azimuth: 0° broadside to the wire (brown line; when bent, to the line between its ends), angles clockwise, as in the idealised view. Elevation: from the horizon.</translation>
    </message>
    <message>
        <source>longueur physique d&apos;une branche, en cm (2060) ; pour quor impedances, DEBUT:FIN:PAS balaie les longueurs</source>
        <translation>physical length of one leg, in cm (2060); for quor impedances, START:END:STEP sweeps the lengths</translation>
    </message>
    <message>
        <source>--branche : « %1 » : une longueur en cm, ou DEBUT:FIN:PAS en cm entiers (0 &lt; DEBUT ≤ FIN, PAS &gt; 0).</source>
        <translation>--branche: “%1”: one length in cm, or START:END:STEP in whole cm (0 &lt; START ≤ END, STEP &gt; 0) (DEBUT:FIN:PAS).</translation>
    </message>
    <message>
        <source>--branche : %1 longueurs, c&apos;est plus que les %2 d&apos;un balayage : augmentez le pas.</source>
        <translation>--branche: %1 lengths is more than the %2 of a sweep: use a larger step.</translation>
    </message>
    <message>
        <source>Branche de %1 cm</source>
        <translation>Leg of %1 cm</translation>
    </message>
    <message>
        <source>Branche de %1 cm : impédances interpolées entre %2 longueurs calculées d&apos;avance (pas de %3 cm) ; calcul direct au clic.</source>
        <translation>Leg of %1 cm: impedances interpolated between %2 lengths computed ahead (%3 cm apart); computed directly on the click.</translation>
    </message>
    <message>
        <source>Pas d&apos;impédance pour une branche de %1 cm entre les longueurs calculées d&apos;avance : elle sera calculée au clic.</source>
        <translation>No impedance for a leg of %1 cm between the lengths computed ahead: it will be computed on the click.</translation>
    </message>
    <message>
        <source>Longueurs de branche calculées d&apos;avance pour suivre le pointeur : %1 sur %2…</source>
        <translation>Leg lengths computed ahead to follow the pointer: %1 of %2…</translation>
    </message>
    <message>
        <source>%1 : plus de %2 Mo, ce n&apos;est pas une mesure.</source>
        <translation>%1: more than %2 MB, not a measurement.</translation>
    </message>
    <message>
        <source>mesure de la ligne seule, bout éloigné ouvert</source>
        <translation>measurement of the line alone, far end open</translation>
    </message>
    <message>
        <source>mesure de la ligne seule, bout éloigné en court-circuit</source>
        <translation>measurement of the line alone, far end shorted</translation>
    </message>
    <message>
        <source>longueur physique de la ligne mesurée seule, en m</source>
        <translation>physical length of the line measured alone, in m</translation>
    </message>
    <message>
        <source>Une mesure d&apos;analyseur (Touchstone à un port) à côté du modèle : mesure, antenne derrière la ligne (modèle de ligne), modèle NEC-2 de l&apos;antenne, ROS contre la référence du fichier. Ou, avec --ligne-ouverte, --ligne-court-circuit et --longueur, la ligne ajustée.</source>
        <translation>An analyser measurement (one-port Touchstone) beside the model: measurement, antenna behind the line (line model), NEC-2 model of the antenna, SWR against the file&apos;s reference. Or, with --ligne-ouverte, --ligne-court-circuit and --longueur, the fitted line.</translation>
    </message>
    <message>
        <source>--ligne-ouverte, --ligne-court-circuit et --longueur vont ensemble.</source>
        <translation>--ligne-ouverte, --ligne-court-circuit and --longueur go together.</translation>
    </message>
    <message>
        <source>donnez le fichier de mesure (.s1p).</source>
        <translation>give the measurement file (.s1p).</translation>
    </message>
    <message>
        <source>--point : choisissez c ou b.</source>
        <translation>--point: choose c or b.</translation>
    </message>
    <message>
        <source>%1 fréquences : le modèle NEC-2 est calculé une fréquence sur %2.</source>
        <translation>%1 frequencies: the NEC-2 model is computed at one frequency in %2.</translation>
    </message>
    <message>
        <source>La longueur physique de la ligne mesurée doit être positive.</source>
        <translation>The physical length of the measured line must be positive.</translation>
    </message>
    <message>
        <source>Les mesures ligne ouverte (%1 fréquences) et en court-circuit (%2) ne couvrent pas les mêmes fréquences : mesurez-les sur le même balayage.</source>
        <translation>The open-line (%1 frequencies) and shorted-line (%2) measurements do not cover the same frequencies: measure them over the same sweep.</translation>
    </message>
    <message>
        <source>Fichier de mesure, ligne %1 : %2</source>
        <translation>Measurement file, line %1: %2</translation>
    </message>
    <message>
        <source>paramètres %1 : ceux d&apos;un réseau à deux ports, pas d&apos;une mesure à un port.</source>
        <translation>%1 parameters: those of a two-port network, not of a one-port measurement.</translation>
    </message>
    <message>
        <source>« R » doit être suivi de la résistance de référence, positive, en ohms.</source>
        <translation>“R” must be followed by the reference resistance, positive, in ohms.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une option de ligne « # ».</source>
        <translation>“%1” is not an option of a “#” line.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>rien ne doit suivre « [End] ».</source>
        <translation>nothing may follow “[End]”.</translation>
    </message>
    <message>
        <source>mot-clé sans « ] ».</source>
        <translation>keyword without “]”.</translation>
    </message>
    <message>
        <source>« [Version] » doit ouvrir le fichier.</source>
        <translation>“[Version]” must open the file.</translation>
    </message>
    <message>
        <source>version « %1 » inconnue (2.0 attendue).</source>
        <translation>unknown version “%1” (2.0 expected).</translation>
    </message>
    <message>
        <source>mot-clé « %1 » dans un fichier sans « [Version] 2.0 ».</source>
        <translation>keyword “%1” in a file without “[Version] 2.0”.</translation>
    </message>
    <message>
        <source>fichier à %1 ports : Quor lit les mesures à un port.</source>
        <translation>file of %1 ports: Quor reads one-port measurements.</translation>
    </message>
    <message>
        <source>la résistance de référence doit être positive.</source>
        <translation>the reference resistance must be positive.</translation>
    </message>
    <message>
        <source>« [Number of Ports] 1 » doit précéder les données.</source>
        <translation>“[Number of Ports] 1” must come before the data.</translation>
    </message>
    <message>
        <source>la ligne d&apos;options « # » doit précéder les données.</source>
        <translation>the “#” option line must come before the data.</translation>
    </message>
    <message>
        <source>« [End] » sans « [Network Data] ».</source>
        <translation>“[End]” without “[Network Data]”.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;a pas sa place dans une mesure à un port.</source>
        <translation>“%1” has no place in a one-port measurement.</translation>
    </message>
    <message>
        <source>mot-clé « %1 » inconnu.</source>
        <translation>unknown keyword “%1”.</translation>
    </message>
    <message>
        <source>des données avant la ligne d&apos;options « # ».</source>
        <translation>data before the “#” option line.</translation>
    </message>
    <message>
        <source>des données hors de « [Network Data] ».</source>
        <translation>data outside “[Network Data]”.</translation>
    </message>
    <message>
        <source>9 nombres : les données d&apos;un réseau à deux ports, pas d&apos;une mesure à un port.</source>
        <translation>9 numbers: the data of a two-port network, not of a one-port measurement.</translation>
    </message>
    <message>
        <source>%1 nombres au lieu de 3 (la fréquence et une valeur complexe).</source>
        <translation>%1 numbers instead of 3 (the frequency and one complex value).</translation>
    </message>
    <message>
        <source>fréquence négative.</source>
        <translation>negative frequency.</translation>
    </message>
    <message>
        <source>la fréquence recule ou se répète : elles doivent croître strictement.</source>
        <translation>the frequency goes back or repeats: frequencies must increase strictly.</translation>
    </message>
    <message>
        <source>S11 = 1 : une impédance infinie.</source>
        <translation>S11 = 1: an infinite impedance.</translation>
    </message>
    <message>
        <source>Y = 0 : une impédance infinie.</source>
        <translation>Y = 0: an infinite impedance.</translation>
    </message>
    <message>
        <source>la valeur ne donne pas d&apos;impédance finie.</source>
        <translation>the value gives no finite impedance.</translation>
    </message>
    <message>
        <source>où la mesure a été faite : c, au bout de la ligne côté boîte (par défaut) ; b, au point d&apos;alimentation</source>
        <translation>where the measurement was taken: c, at the tuner end of the line (default); b, at the feed point</translation>
    </message>
    <message>
        <source>Mesures…</source>
        <translation>Measurements…</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Ouvrir une mesure…</source>
        <translation>Open a measurement…</translation>
    </message>
    <message>
        <source>Aucune mesure : ouvrez un fichier Touchstone (.s1p) ou déposez-le ici.</source>
        <translation>No measurement: open a Touchstone file (.s1p) or drop it here.</translation>
    </message>
    <message>
        <source>Mesurée :</source>
        <translation>Measured:</translation>
    </message>
    <message>
        <source>au bout de la ligne (C)</source>
        <translation>at the end of the line (C)</translation>
    </message>
    <message>
        <source>au point d&apos;alimentation (B)</source>
        <translation>at the feed point (B)</translation>
    </message>
    <message>
        <source>Courbe :</source>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>f (kHz)</source>
        <translation>f (kHz)</translation>
    </message>
    <message>
        <source>Antenne mesurée (B)</source>
        <translation>Measured antenna (B)</translation>
    </message>
    <message>
        <source>Modèle NEC-2 (B)</source>
        <translation>NEC-2 model (B)</translation>
    </message>
    <message>
        <source>Écart</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>La ligne seule, bout éloigné ouvert puis en court-circuit</source>
        <translation>The line alone, far end open then shorted</translation>
    </message>
    <message>
        <source>Ouvrir les deux mesures…</source>
        <translation>Open both measurements…</translation>
    </message>
    <message>
        <source>Longueur (m) :</source>
        <translation>Length (m):</translation>
    </message>
    <message>
        <source>Appliquer à la ligne</source>
        <translation>Apply to the line</translation>
    </message>
    <message>
        <source>Z0 et pertes dans les réglages d&apos;antenne, coefficient de vélocité dans la fenêtre principale</source>
        <translation>Z0 and loss into the antenna settings, velocity factor into the main window</translation>
    </message>
    <message>
        <source>Ouvrir une mesure</source>
        <translation>Open a measurement</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p *.ts);;Tous les fichiers (*)</source>
        <translation>Touchstone (*.s1p *.ts);;All files (*)</translation>
    </message>
    <message>
        <source>La ligne, bout éloigné ouvert</source>
        <translation>The line, far end open</translation>
    </message>
    <message>
        <source>La ligne, bout éloigné en court-circuit</source>
        <translation>The line, far end shorted</translation>
    </message>
    <message>
        <source>Exporter CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 : %2 fréquences de %3 à %4 MHz, référence %5 Ω.</source>
        <translation>%1: %2 frequencies from %3 to %4 MHz, reference %5 Ω.</translation>
    </message>
    <message>
        <source>Modèle NEC-2 en cours (%1 fréquences)…</source>
        <translation>NEC-2 model running (%1 frequencies)…</translation>
    </message>
    <message>
        <source>Modèle NEC-2 de l&apos;antenne calculé à %1 fréquences ; la ligne : Z0 %2 Ω, coefficient %3, %4 m.</source>
        <translation>NEC-2 model of the antenna computed at %1 frequencies; the line: Z0 %2 Ω, velocity factor %3, %4 m.</translation>
    </message>
    <message>
        <source>mesure (B)</source>
        <translation>measured (B)</translation>
    </message>
    <message>
        <source>modèle (B)</source>
        <translation>model (B)</translation>
    </message>
    <message>
        <source>impossible</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>selon la fréquence</source>
        <translation>against frequency</translation>
    </message>
    <message>
        <source>fréquence (MHz)</source>
        <translation>frequency (MHz)</translation>
    </message>
    <message>
        <source>ROS contre %1 Ω</source>
        <translation>SWR against %1 Ω</translation>
    </message>
    <message>
        <source>antenne derrière la ligne (B)</source>
        <translation>antenna behind the line (B)</translation>
    </message>
    <message>
        <source>modèle NEC-2 (B)</source>
        <translation>NEC-2 model (B)</translation>
    </message>
    <message>
        <source>Z0 %1 Ω, coefficient de vélocité %2, pertes %3 dB/100 m à 10 MHz (%4 fréquences).</source>
        <translation>Z0 %1 Ω, velocity factor %2, loss %3 dB/100 m at 10 MHz (%4 frequencies).</translation>
    </message>
    <message>
        <source>Aucune mesure à exporter.</source>
        <translation>No measurement to export.</translation>
    </message>
    <message>
        <source>Pas de points communs entre la mesure et le modèle pour ajuster la ligne.</source>
        <translation>No points shared by the measurement and the model to fit the line.</translation>
    </message>
    <message>
        <source>Au plus près du modèle : coefficient %1 (ou %2 m au coefficient %3), écart %4 au lieu de %5 en coefficient de réflexion ; au-delà de 0,1, c&apos;est l&apos;antenne qui diffère de son modèle.</source>
        <translation>Closest to the model: velocity factor %1 (or %2 m at factor %3), difference %4 instead of %5 in reflection coefficient; beyond 0.1, it is the antenna that differs from its model.</translation>
    </message>
    <message>
        <source>Les mesures ouvertes ; celle choisie est montrée.</source>
        <translation>The measurements opened; the chosen one is shown.</translation>
    </message>
    <message>
        <source>« [Number of Frequencies] » doit être un nombre entier positif.</source>
        <translation>“[Number of Frequencies]” must be a positive whole number.</translation>
    </message>
    <message>
        <source>--coax : « %1 » n&apos;est pas connu ; choisissez %2.</source>
        <translation>--coax: “%1” is unknown; choose %2.</translation>
    </message>
    <message>
        <source>longueur physique de la section bifilaire, en cm (--ligne)</source>
        <translation>physical length of the ladder-line section, in cm (--ligne)</translation>
    </message>
    <message>
        <source>impédance caractéristique de la section (--z0)</source>
        <translation>characteristic impedance of the section (--z0)</translation>
    </message>
    <message>
        <source>coefficient de vélocité de la section (--coef-ligne)</source>
        <translation>velocity factor of the section (--coef-ligne)</translation>
    </message>
    <message>
        <source>pertes de la section adaptée, dB/100 m à 10 MHz (--pertes)</source>
        <translation>matched loss of the section, dB/100 m at 10 MHz (--pertes)</translation>
    </message>
    <message>
        <source>coaxial : un type connu, ou 50 ou 75 Ω à régler (rg213)</source>
        <translation>coax: a known type, or 50 or 75 Ω to set (rg213)</translation>
    </message>
    <message>
        <source>coefficient de vélocité du coaxial (celui du type)</source>
        <translation>velocity factor of the coax (the type&apos;s)</translation>
    </message>
    <message>
        <source>pertes du coaxial adapté, dB/100 m à 10 MHz (celles du type)</source>
        <translation>matched loss of the coax, dB/100 m at 10 MHz (the type&apos;s)</translation>
    </message>
    <message>
        <source>ROS visé à l&apos;émetteur (2)</source>
        <translation>target SWR at the transceiver (2)</translation>
    </message>
    <message>
        <source>cherche les branches et sections qui couvrent le plus de bandes</source>
        <translation>search the legs and sections that cover the most bands</translation>
    </message>
    <message>
        <source>--optimiser : branche la plus courte essayée, en cm (1000)</source>
        <translation>--optimiser: shortest leg tried, in cm (1000)</translation>
    </message>
    <message>
        <source>--optimiser : branche la plus longue essayée, en cm (2500)</source>
        <translation>--optimiser: longest leg tried, in cm (2500)</translation>
    </message>
    <message>
        <source>--optimiser : section la plus courte essayée, en cm (300)</source>
        <translation>--optimiser: shortest section tried, in cm (300)</translation>
    </message>
    <message>
        <source>--optimiser : section la plus longue essayée, en cm (2500)</source>
        <translation>--optimiser: longest section tried, in cm (2500)</translation>
    </message>
    <message>
        <source>--optimiser : Z0 des sections essayées (--z0-section)</source>
        <translation>--optimiser: Z0 of the sections tried (--z0-section)</translation>
    </message>
    <message>
        <source>calcule chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence</source>
        <translation>compute each band over its whole width, not only at its edges and reference</translation>
    </message>
    <message>
        <source>pas de self de choc à la jonction (noté seulement)</source>
        <translation>no choke at the junction (noted only)</translation>
    </message>
    <message>
        <source>Le ROS à l&apos;émetteur d&apos;un doublet alimenté par une section de ligne bifilaire puis du coaxial, sans boîte d&apos;accord ; ou, avec --optimiser, les branches et sections qui en demandent le moins.</source>
        <translation>The SWR at the transceiver of a doublet fed through a ladder-line section then coax, with no tuner; or, with --optimiser, the legs and sections that need one least.</translation>
    </message>
    <message>
        <source>--bandes : donnez au moins une bande.</source>
        <translation>--bandes: give at least one band.</translation>
    </message>
    <message>
        <source>--ros-cible : le ROS visé doit être plus grand que 1.</source>
        <translation>--ros-cible: the target SWR must be greater than 1.</translation>
    </message>
    <message>
        <source>--z0-sections : « %1 » : des Z0 de %2 à %3 Ω séparés par des virgules.</source>
        <translation>--z0-sections: “%1”: Z0 values from %2 to %3 Ω separated by commas.</translation>
    </message>
    <message>
        <source>%1 longueurs de branche sur %2 écartées : NEC-2 y donne un résultat impossible.</source>
        <translation>%1 leg lengths out of %2 left out: NEC-2 gives an impossible result there.</translation>
    </message>
    <message>
        <source>branche %1 cm, section %2 cm de %3 Ω : %4/%5 bandes, ROS pire %6 (%7)
</source>
        <translation>leg %1 cm, section %2 cm of %3 Ω: %4/%5 bands, worst SWR %6 (%7)
</translation>
    </message>
    <message>
        <source>--%1 ne vaut qu&apos;avec --optimiser.</source>
        <translation>--%1 only goes with --optimiser.</translation>
    </message>
    <message>
        <source>RG-58 (50 Ω)</source>
        <translation>RG-58 (50 Ω)</translation>
    </message>
    <message>
        <source>RG-8X (50 Ω)</source>
        <translation>RG-8X (50 Ω)</translation>
    </message>
    <message>
        <source>RG-213 (50 Ω)</source>
        <translation>RG-213 (50 Ω)</translation>
    </message>
    <message>
        <source>7 mm faibles pertes (50 Ω)</source>
        <translation>7 mm low loss (50 Ω)</translation>
    </message>
    <message>
        <source>10 mm faibles pertes (50 Ω)</source>
        <translation>10 mm low loss (50 Ω)</translation>
    </message>
    <message>
        <source>RG-59 (75 Ω)</source>
        <translation>RG-59 (75 Ω)</translation>
    </message>
    <message>
        <source>RG-11 (75 Ω)</source>
        <translation>RG-11 (75 Ω)</translation>
    </message>
    <message>
        <source>%1 : %2 hors de %3 à %4.</source>
        <translation>%1: %2 outside %3 to %4.</translation>
    </message>
    <message>
        <source>Z0 de la section</source>
        <translation>Section Z0</translation>
    </message>
    <message>
        <source>Coefficient de vélocité de la section : entre 0 (exclu) et 1.</source>
        <translation>Velocity factor of the section: between 0 (excluded) and 1.</translation>
    </message>
    <message>
        <source>Longueur de la section : entre 0 (exclu) et 1000 m.</source>
        <translation>Section length: between 0 (excluded) and 1000 m.</translation>
    </message>
    <message>
        <source>pertes de la section</source>
        <translation>Section loss</translation>
    </message>
    <message>
        <source>Z0 du coaxial</source>
        <translation>Coax Z0</translation>
    </message>
    <message>
        <source>Coefficient de vélocité du coaxial : entre 0 (exclu) et 1.</source>
        <translation>Velocity factor of the coax: between 0 (excluded) and 1.</translation>
    </message>
    <message>
        <source>longueur du coaxial</source>
        <translation>Coax length</translation>
    </message>
    <message>
        <source>pertes du coaxial</source>
        <translation>Coax loss</translation>
    </message>
    <message>
        <source>ROS visé : plus de 1 et au plus 100.</source>
        <translation>Target SWR: more than 1 and at most 100.</translation>
    </message>
    <message>
        <source>Il manque des impédances de l&apos;antenne.</source>
        <translation>Some antenna impedances are missing.</translation>
    </message>
    <message>
        <source>%1 kHz : pas d&apos;impédance de NEC-2 autour de ce point.</source>
        <translation>%1 kHz: no NEC-2 impedance around this point.</translation>
    </message>
    <message>
        <source>Section : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz
</source>
        <translation>Section: Z0 %1 Ω, factor %2, %3 m, loss %4 dB/100 m at 10 MHz
</translation>
    </message>
    <message>
        <source>Coaxial : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz%5
</source>
        <translation>Coax: Z0 %1 Ω, factor %2, %3 m, loss %4 dB/100 m at 10 MHz%5
</translation>
    </message>
    <message>
        <source>, self de choc 1:1 à la jonction</source>
        <translation>, 1:1 choke at the junction</translation>
    </message>
    <message>
        <source>Sans coaxial : le ROS est celui de la jonction, contre 50 Ω.
</source>
        <translation>No coax: the SWR is the junction&apos;s, against 50 Ω.
</translation>
    </message>
    <message>
        <source>ROS visé %1

</source>
        <translation>Target SWR %1

</translation>
    </message>
    <message>
        <source>entre</source>
        <translation>between</translation>
    </message>
    <message>
        <source>Z_B %1  Z émetteur %2  ROS %3  pertes %4 dB
</source>
        <translation>Z_B %1  Z transceiver %2  SWR %3  loss %4 dB
</translation>
    </message>
    <message>
        <source>%1 m : aucun résultat possible.
</source>
        <translation>%1 m: no possible result.
</translation>
    </message>
    <message>
        <source>%1 m : ROS pire %2 à %3 kHz, pertes jusqu&apos;à %4 dB — %5
</source>
        <translation>%1 m: worst SWR %2 at %3 kHz, loss up to %4 dB — %5
</translation>
    </message>
    <message>
        <source>sans boîte</source>
        <translation>no tuner</translation>
    </message>
    <message>
        <source>avec la boîte intégrée</source>
        <translation>with the built-in tuner</translation>
    </message>
    <message>
        <source>boîte externe nécessaire</source>
        <translation>external tuner needed</translation>
    </message>
    <message>
        <source>Réglages sans boîte en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>No-tuner settings partly unreadable (%1): defaults for those.</translation>
    </message>
    <message>
        <source>Réglages sans boîte illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>No-tuner settings unreadable (%1: %2): defaults.</translation>
    </message>
    <message>
        <source>Réglages sans boîte trop longs (%1) : valeurs par défaut.</source>
        <translation>No-tuner settings too long (%1): defaults.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages sans boîte %1 : %2</source>
        <translation>Cannot write the no-tuner settings %1: %2</translation>
    </message>
    <message>
        <source>Calcul annulé.</source>
        <translation>Computation cancelled.</translation>
    </message>
    <message>
        <source>Branche : la plage commence à 100 cm au moins.</source>
        <translation>Leg: the range starts at 100 cm at least.</translation>
    </message>
    <message>
        <source>Branche : la plage est inversée (de %1 à %2 cm).</source>
        <translation>Leg: the range is inverted (from %1 to %2 cm).</translation>
    </message>
    <message>
        <source>Section : la plage commence à 1 cm au moins.</source>
        <translation>Section: the range starts at 1 cm at least.</translation>
    </message>
    <message>
        <source>Section : la plage est inversée (de %1 à %2 cm).</source>
        <translation>Section: the range is inverted (from %1 to %2 cm).</translation>
    </message>
    <message>
        <source>Section : la plage dépasse %1 cm, réduisez-la.</source>
        <translation>Section: the range exceeds %1 cm, narrow it.</translation>
    </message>
    <message>
        <source>Z0 des sections : donnez au moins une valeur.</source>
        <translation>Section Z0 values: give at least one.</translation>
    </message>
    <message>
        <source>Z0 des sections : %1 Ω hors de %2 à %3 Ω.</source>
        <translation>Section Z0 values: %1 Ω outside %2 to %3 Ω.</translation>
    </message>
    <message>
        <source>Bandes : cochez au moins une bande.</source>
        <translation>Bands: tick at least one band.</translation>
    </message>
    <message>
        <source>Doublet sans boîte d&apos;accord…</source>
        <translation>Doublet without a tuner…</translation>
    </message>
    <message>
        <source>Doublet sans boîte d&apos;accord</source>
        <translation>Doublet without a tuner</translation>
    </message>
    <message>
        <source>ROS bas</source>
        <translation>SWR low</translation>
    </message>
    <message>
        <source>ROS réf</source>
        <translation>SWR ref</translation>
    </message>
    <message>
        <source>ROS haut</source>
        <translation>SWR high</translation>
    </message>
    <message>
        <source>ROS pire</source>
        <translation>Worst SWR</translation>
    </message>
    <message>
        <source>à (kHz)</source>
        <translation>at (kHz)</translation>
    </message>
    <message>
        <source>Le ROS le plus haut sur la bande</source>
        <translation>The highest SWR over the band</translation>
    </message>
    <message>
        <source>Pertes de la section et du coaxial, au pire de la bande</source>
        <translation>Loss in the section and the coax, at the band&apos;s worst</translation>
    </message>
    <message>
        <source>Section et coaxial</source>
        <translation>Section and coax</translation>
    </message>
    <message>
        <source>Self de choc 1:1 à la jonction</source>
        <translation>1:1 choke at the junction</translation>
    </message>
    <message>
        <source>Le calcul suppose qu&apos;aucun courant ne circule sur la gaine du coaxial : c&apos;est ce que fait la self de choc ; sans elle, le ROS réel peut différer.</source>
        <translation>The computation assumes no current flows on the coax braid: that is what the choke does; without it, the real SWR may differ.</translation>
    </message>
    <message>
        <source>Coaxial :</source>
        <translation>Coax:</translation>
    </message>
    <message>
        <source>Longueur du coaxial (m) :</source>
        <translation>Coax length (m):</translation>
    </message>
    <message>
        <source>ROS visé :</source>
        <translation>Target SWR:</translation>
    </message>
    <message>
        <source>Une bande convient sans boîte si le ROS reste au plus à cette valeur sur toute la bande</source>
        <translation>A band needs no tuner if the SWR stays at most this value over the whole band</translation>
    </message>
    <message>
        <source>Sur toute la bande</source>
        <translation>Over the whole band</translation>
    </message>
    <message>
        <source>Le ROS entre les bords de chaque bande, pas seulement aux bords et à la référence</source>
        <translation>The SWR between the edges of each band, not only at the edges and the reference</translation>
    </message>
    <message>
        <source>Optimiseur : branche et section qui couvrent le plus de bandes</source>
        <translation>Optimiser: leg and section that cover the most bands</translation>
    </message>
    <message>
        <source>Branche de</source>
        <translation>Leg from</translation>
    </message>
    <message>
        <source>Branche la plus courte essayée, en cm</source>
        <translation>Shortest leg tried, in cm</translation>
    </message>
    <message>
        <source>Branche la plus longue essayée, en cm</source>
        <translation>Longest leg tried, in cm</translation>
    </message>
    <message>
        <source>cm ;</source>
        <translation>cm;</translation>
    </message>
    <message>
        <source>section de</source>
        <translation>section from</translation>
    </message>
    <message>
        <source>Section la plus courte essayée, en cm</source>
        <translation>Shortest section tried, in cm</translation>
    </message>
    <message>
        <source>Section la plus longue essayée, en cm</source>
        <translation>Longest section tried, in cm</translation>
    </message>
    <message>
        <source>Z0 essayés (Ω)</source>
        <translation>Z0 tried (Ω)</translation>
    </message>
    <message>
        <source>Par exemple 300, 450, 600</source>
        <translation>For example 300, 450, 600</translation>
    </message>
    <message>
        <source>Optimiser</source>
        <translation>Optimise</translation>
    </message>
    <message>
        <source>Sur toute la largeur des bandes cochées dans la fenêtre principale</source>
        <translation>Over the whole width of the bands ticked in the main window</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Branche (cm)</source>
        <translation>Leg (cm)</translation>
    </message>
    <message>
        <source>Section (cm)</source>
        <translation>Section (cm)</translation>
    </message>
    <message>
        <source>Z0 (Ω)</source>
        <translation>Z0 (Ω)</translation>
    </message>
    <message>
        <source>ROS par bande</source>
        <translation>SWR per band</translation>
    </message>
    <message>
        <source>Optimisation arrêtée.</source>
        <translation>Optimisation stopped.</translation>
    </message>
    <message>
        <source>ROS visé</source>
        <translation>target SWR</translation>
    </message>
    <message>
        <source>branche de</source>
        <translation>leg from</translation>
    </message>
    <message>
        <source>branche à</source>
        <translation>leg to</translation>
    </message>
    <message>
        <source>section à</source>
        <translation>section to</translation>
    </message>
    <message>
        <source>Le champ « %1 » n&apos;est pas un nombre entier de centimètres.</source>
        <translation>The field “%1” is not a whole number of centimetres.</translation>
    </message>
    <message>
        <source>Z0 essayés : des valeurs de %1 à %2 Ω séparées par des virgules.</source>
        <translation>Z0 tried: values from %1 to %2 Ω separated by commas.</translation>
    </message>
    <message>
        <source>aucun résultat possible</source>
        <translation>no possible result</translation>
    </message>
    <message>
        <source>incomplet : NEC-2 sans résultat en %1 points</source>
        <translation>incomplete: NEC-2 without a result at %1 points</translation>
    </message>
    <message>
        <source>coaxial %1 m de %2 Ω</source>
        <translation>coax %1 m of %2 Ω</translation>
    </message>
    <message>
        <source>sans coaxial</source>
        <translation>no coax</translation>
    </message>
    <message>
        <source>%1 bande(s) sur %2 sans boîte (ROS ≤ %3), section %4 m de %5 Ω, %6.</source>
        <translation>%1 band(s) of %2 without a tuner (SWR ≤ %3), section %4 m of %5 Ω, %6.</translation>
    </message>
    <message>
        <source>Optimisation en cours : NEC-2 calcule l&apos;antenne pour chaque longueur de branche…</source>
        <translation>Optimising: NEC-2 computes the antenna for each leg length…</translation>
    </message>
    <message>
        <source>%1 longueurs de branche calculées ; ROS visé %2 sur toute la largeur des bandes.</source>
        <translation>%1 leg lengths computed; target SWR %2 over the whole width of the bands.</translation>
    </message>
    <message>
        <source>%1 écartées : NEC-2 y donne un résultat impossible.</source>
        <translation>%1 left out: NEC-2 gives an impossible result there.</translation>
    </message>
    <message>
        <source>Aucune conception trouvée.</source>
        <translation>No design found.</translation>
    </message>
    <message>
        <source>Rien à exporter.</source>
        <translation>Nothing to export.</translation>
    </message>
    <message>
        <source>ROS à l&apos;émetteur sur chaque bande</source>
        <translation>SWR at the transceiver on each band</translation>
    </message>
    <message>
        <source>Rien à tracer.</source>
        <translation>Nothing to draw.</translation>
    </message>
    <message>
        <source>pire %1 ↑</source>
        <translation>worst %1 ↑</translation>
    </message>
    <message>
        <source>pire %1</source>
        <translation>worst %1</translation>
    </message>
    <message>
        <source>- - visé %1</source>
        <translation>- - target %1</translation>
    </message>
    <message>
        <source>- - boîte intégrée %1</source>
        <translation>- - built-in tuner %1</translation>
    </message>
    <message>
        <source>La ligne de la fenêtre principale sert de section : sa longueur et son coefficient de vélocité</source>
        <translation>The main window&apos;s line is the section: its length and velocity factor</translation>
    </message>
    <message>
        <source>Section : %1 m, coefficient %2</source>
        <translation>Section: %1 m, velocity factor %2</translation>
    </message>
    <message>
        <source>Les réglages ont changé depuis l&apos;optimisation : relancez-la.</source>
        <translation>The settings have changed since the optimisation: run it again.</translation>
    </message>
    <message>
        <source>Aucun point des deux mesures n&apos;a |S11| ≤ 1 : la ligne ne peut pas en être tirée.</source>
        <translation>No point of the two sweeps has |S11| ≤ 1: the line cannot be drawn from them.</translation>
    </message>
    <message>
        <source>Fichier de mesure : « [End] » attendu après la dernière ligne de données (ligne %1), le fichier s&apos;arrête sans.</source>
        <translation>Measurement file: “[End]” expected after the last data line (line %1); the file stops without it.</translation>
    </message>
    <message>
        <source>Fichier de mesure : aucune donnée entre « [Network Data] » (ligne %1) et « [End] » ; une ligne par fréquence était attendue (la fréquence et une valeur complexe).</source>
        <translation>Measurement file: no data between “[Network Data]” (line %1) and “[End]”; one line per frequency was expected (the frequency and one complex value).</translation>
    </message>
    <message>
        <source>Fichier de mesure : aucune donnée après la ligne d&apos;options « # » (ligne %1) ; une ligne par fréquence était attendue (la fréquence et une valeur complexe).</source>
        <translation>Measurement file: no data after the “#” option line (line %1); one line per frequency was expected (the frequency and one complex value).</translation>
    </message>
    <message>
        <source>Fichier de mesure : aucune donnée ; une ligne d&apos;options « # » puis une ligne par fréquence étaient attendues.</source>
        <translation>Measurement file: no data; a “#” option line then one line per frequency were expected.</translation>
    </message>
    <message>
        <source>Fichier de mesure : « [Number of Frequencies] » (ligne %1) annonce %2 fréquences, %3 lues.</source>
        <translation>Measurement file: “[Number of Frequencies]” (line %1) announces %2 frequencies, %3 read.</translation>
    </message>
    <message>
        <source>%1 point(s) avec |S11| &gt; 1 (ligne(s) %2 ; jusqu&apos;à %3 à %4 MHz) : une antenne passive ne renvoie pas plus qu&apos;elle ne reçoit, vérifiez l&apos;étalonnage ou le fichier. Ces points sont montrés tels quels et n&apos;entrent dans aucune valeur de l&apos;antenne.</source>
        <translation>%1 point(s) with |S11| &gt; 1 (line(s) %2; up to %3 at %4 MHz): a passive antenna cannot reflect more than it receives, check the calibration or the file. These points are shown as they are and enter no value of the antenna.</translation>
    </message>
    <message>
        <source>(rendement %1 %)</source>
        <translation>(efficiency %1 %)</translation>
    </message>
    <message>
        <source>ROS à l&apos;entrée que la boîte prend pour accordée (t, l, perso ; 1 : exact, 1.5 pour l)</source>
        <translation>input SWR the tuner takes as tuned (t, l, perso; 1: exact, 1.5 for l)</translation>
    </message>
    <message>
        <source>--ros-accord ne vaut que pour --boite t, l, perso.</source>
        <translation>--ros-accord applies only to --boite t, l, perso.</translation>
    </message>
    <message>
        <source>Le ROS d&apos;accord de la boîte doit être compris entre 1 (exact) et 3.</source>
        <translation>The tuner&apos;s tuned SWR must be between 1 (exact) and 3.</translation>
    </message>
    <message>
        <source>au mieux ROS %1 (%2)</source>
        <translation>at best SWR %1 (%2)</translation>
    </message>
    <message>
        <source>aucun réglage n&apos;accorde cette charge ; %1</source>
        <translation>no setting matches this load; %1</translation>
    </message>
    <message>
        <source>accorde à ROS %1</source>
        <translation>tunes to SWR %1</translation>
    </message>
    <message>
        <source>%1 (accorde à ROS %2)</source>
        <translation>%1 (tunes to SWR %2)</translation>
    </message>
    <message>
        <source>ROS d&apos;accord :</source>
        <translation>Tuned SWR:</translation>
    </message>
    <message>
        <source>ROS d&apos;accord</source>
        <translation>tuned SWR</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Un double clic (ou « Appliquer ») met la branche et la section dans la fenêtre principale</source>
        <translation>A double click (or “Apply”) puts the leg and the section in the main window</translation>
    </message>
    <message>
        <source>NEC-2 n&apos;a pas avancé en %1 s : le calcul est abandonné.</source>
        <translation>NEC-2 made no progress in %1 s: the computation is abandoned.</translation>
    </message>
    <message>
        <source>Relancer</source>
        <translation>Run again</translation>
    </message>
    <message>
        <source>Relance le calcul abandonné</source>
        <translation>Runs the abandoned computation again</translation>
    </message>
    <message>
        <source>« Relancer » le reprend.</source>
        <translation>“Run again” starts it over.</translation>
    </message>
    <message>
        <source>%1 ligne(s) illisible(s)</source>
        <translation>%1 unreadable line(s)</translation>
    </message>
    <message>
        <source>%1 : Z_C %2 %3 j%4 Ω, ROS %5 : </source>
        <translation>%1: Z_C %2 %3 j%4 Ω, SWR %5: </translation>
    </message>
    <message>
        <source>%1 sous l&apos;horizontale</source>
        <translation>%1 below the horizontal</translation>
    </message>
    <message>
        <source>%1 au-dessus de l&apos;horizontale</source>
        <translation>%1 above the horizontal</translation>
    </message>
    <message>
        <source>horizontale</source>
        <translation>level</translation>
    </message>
    <message>
        <source>Branches : %1 et %2 ; %3 entre les bouts, vus de dessus.</source>
        <translation>Legs: %1 and %2; %3 between the ends, seen from above.</translation>
    </message>
    <message>
        <source>Une seule fréquence où les deux mesures sont lisibles : la ligne n&apos;en est pas tirée, il en faut au moins deux pour suivre la phase le long du balayage.</source>
        <translation>A single frequency where both measurements are readable: the line is not drawn from it; at least two are needed to follow the phase along the sweep.</translation>
    </message>
    <message>
        <source>mesure (C)</source>
        <translation>measurement (C)</translation>
    </message>
    <message>
        <source>Une seule fréquence mesurée : aucun coefficient de vélocité n&apos;en est tiré, il en faut au moins deux pour suivre la phase le long de la ligne.</source>
        <translation>A single frequency measured: no velocity factor is drawn from it; at least two are needed to follow the phase along the line.</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 : donnez la longueur physique de la ligne mesurée, en mètres ; l&apos;ajustement se fait dès qu&apos;elle est tapée.</source>
        <translation>%1: give the physical length of the measured line, in metres; the fit is made as soon as it is typed.</translation>
    </message>
    <message>
        <source>Les condensateurs doivent aller de plus de 0 à au plus %1 pF.</source>
        <translation>The capacitors must go from more than 0 to at most %1 pF.</translation>
    </message>
    <message>
        <source>Le condensateur doit aller de 0 à au plus %1 pF.</source>
        <translation>The capacitor must go from 0 to at most %1 pF.</translation>
    </message>
    <message>
        <source>La bobine doit aller de 0 à au plus %1 µH.</source>
        <translation>The coil must go from 0 to at most %1 µH.</translation>
    </message>
    <message>
        <source>Le Q de la bobine doit être compris entre 1 et %1.</source>
        <translation>The coil Q must lie between 1 and %1.</translation>
    </message>
    <message>
        <source>Le Q des condensateurs doit être compris entre 1 et %1.</source>
        <translation>The capacitor Q must lie between 1 and %1.</translation>
    </message>
    <message>
        <source>La puissance doit être comprise entre 0 (exclu) et %1 W.</source>
        <translation>The power must lie between 0 (excluded) and %1 W.</translation>
    </message>
    <message>
        <source>|Z_C| selon la longueur de ligne</source>
        <translation>|Z_C| against line length</translation>
    </message>
    <message>
        <source>ligne (m)</source>
        <translation>line (m)</translation>
    </message>
    <message>
        <source>modèle (C)</source>
        <translation>model (C)</translation>
    </message>
    <message>
        <source>antenne (B)</source>
        <translation>antenna (B)</translation>
    </message>
    <message>
        <source>antenne (B), coef. × %1</source>
        <translation>antenna (B), VF × %1</translation>
    </message>
    <message>
        <source>fréquence du modèle, en kHz</source>
        <translation>frequency of the model, in kHz</translation>
    </message>
    <message>
        <source>Le modèle NEC-2 que Quor calcule à une fréquence : nec2c -i FICHIER -o RAPPORT en donne l&apos;impédance au point d&apos;alimentation.</source>
        <translation>The NEC-2 model Quor computes at one frequency: nec2c -i FILE -o REPORT gives its impedance at the feed point.</translation>
    </message>
    <message>
        <source>--frequence : donnez la fréquence en kHz.</source>
        <translation>--frequence: give the frequency in kHz.</translation>
    </message>
    <message>
        <source>--frequence : de 100 à 1000000 kHz.</source>
        <translation>--frequence: from 100 to 1000000 kHz.</translation>
    </message>
    <message>
        <source>à %1 m au-dessus : %2</source>
        <translation>%1 m above %2</translation>
    </message>
    <message>
        <source>doublet alimenté au centre, branches de %1 m, fil de %2 de %3 mm, %4</source>
        <translation>centre-fed doublet, legs of %1 m, %2 wire of %3 mm, %4</translation>
    </message>
    <message>
        <source>Un résultat NEC-2 gardé sur le disque était abîmé (%1) : il est recalculé.</source>
        <translation>A NEC-2 result kept on disk was damaged (%1): it is computed again.</translation>
    </message>
    <message>
        <source>Le dossier des résultats NEC-2 (%1) ne peut pas être créé : rien n&apos;est gardé sur le disque.</source>
        <translation>The folder of NEC-2 results (%1) cannot be made: nothing is kept on disk.</translation>
    </message>
    <message>
        <source>Les résultats NEC-2 ne peuvent pas être gardés dans %1 : %2</source>
        <translation>NEC-2 results cannot be kept in %1: %2</translation>
    </message>
    <message>
        <source>Quor, modèle NEC-2 : %1</source>
        <translation>Quor, NEC-2 model: %1</translation>
    </message>
    <message>
        <source>au bout de la ligne (C) : Z0 %1 Ω, coefficient %2, %3 m, pertes %4 dB/100 m à 10 MHz</source>
        <translation>at the end of the line (C): Z0 %1 Ω, velocity factor %2, %3 m, loss %4 dB/100 m at 10 MHz</translation>
    </message>
    <message>
        <source>première fréquence, en kHz</source>
        <translation>first frequency, in kHz</translation>
    </message>
    <message>
        <source>dernière fréquence, en kHz</source>
        <translation>last frequency, in kHz</translation>
    </message>
    <message>
        <source>pas, en kHz</source>
        <translation>step, in kHz</translation>
    </message>
    <message>
        <source>au point d&apos;alimentation (b) ou au bout de la ligne (c, par défaut)</source>
        <translation>at the feed point (b) or at the end of the line (c, the default)</translation>
    </message>
    <message>
        <source>impédance de référence du ROS et du fichier Touchstone (50)</source>
        <translation>reference impedance of the SWR and of the Touchstone file (50)</translation>
    </message>
    <message>
        <source>Le modèle à chaque pas d&apos;une plage de fréquences, en B ou en C : CSV (--format csv) ou fichier Touchstone (--format touchstone).</source>
        <translation>The model at every step of a frequency range, at B or at C: CSV (--format csv) or a Touchstone file (--format touchstone).</translation>
    </message>
    <message>
        <source>--format : choisissez csv ou touchstone.</source>
        <translation>--format: choose csv or touchstone.</translation>
    </message>
    <message>
        <source>--point : choisissez b ou c.</source>
        <translation>--point: choose b or c.</translation>
    </message>
    <message>
        <source>--%1 : donnez-le, en kHz.</source>
        <translation>--%1: give it, in kHz.</translation>
    </message>
    <message>
        <source>--reference : de 1 à 10000 Ω.</source>
        <translation>--reference: from 1 to 10000 Ω.</translation>
    </message>
    <message>
        <source>--de : une fréquence de plus de 0 à %1 kHz.</source>
        <translation>--de: a frequency above 0, up to %1 kHz.</translation>
    </message>
    <message>
        <source>--a : une fréquence de --de à %1 kHz.</source>
        <translation>--a: a frequency from --de up to %1 kHz.</translation>
    </message>
    <message>
        <source>--pas : un pas de plus de 0 kHz.</source>
        <translation>--pas: a step above 0 kHz.</translation>
    </message>
    <message>
        <source>--pas : %1 fréquences, c&apos;est plus que les %2 d&apos;un balayage : augmentez le pas.</source>
        <translation>--pas: %1 frequencies, more than the %2 of a sweep: make the step larger.</translation>
    </message>
    <message>
        <source>%1 fréquence(s) sans résultat possible de NEC-2 laissée(s) de côté.</source>
        <translation>%1 frequency(ies) without a possible NEC-2 result left out.</translation>
    </message>
    <message>
        <source>Enregistrer le modèle NEC-2…</source>
        <translation>Save the NEC-2 model…</translation>
    </message>
    <message>
        <source>Le fichier que Quor donne à NEC-2 pour ces fréquences, à relire ou à calculer avec un autre programme</source>
        <translation>The file Quor gives NEC-2 for these frequencies, to read or to compute with another program</translation>
    </message>
    <message>
        <source>Enregistrer le modèle NEC-2</source>
        <translation>Save the NEC-2 model</translation>
    </message>
    <message>
        <source>Modèle NEC-2 (*.nec)</source>
        <translation>NEC-2 model (*.nec)</translation>
    </message>
    <message>
        <source>Exporter Touchstone…</source>
        <translation>Export Touchstone…</translation>
    </message>
    <message>
        <source>Le modèle au point mesuré, aux fréquences où il est calculé, en fichier Touchstone que d&apos;autres programmes lisent</source>
        <translation>The model at the measured point, at the frequencies where it is computed, as a Touchstone file other programs read</translation>
    </message>
    <message>
        <source>Exporter Touchstone</source>
        <translation>Export Touchstone</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p)</source>
        <translation>Touchstone (*.s1p)</translation>
    </message>
    <message>
        <source>Pas encore de modèle à exporter.</source>
        <translation>No model to export yet.</translation>
    </message>
    <message>
        <source>un projet .quor : ses réglages, remplacés par les options qui le suivent</source>
        <translation>a .quor project: its settings, replaced by the options that follow it</translation>
    </message>
    <message>
        <source>--projet : donnez le fichier du projet.</source>
        <translation>--projet: give the project file.</translation>
    </message>
    <message>
        <source>le projet à écrire (.quor)</source>
        <translation>the project to write (.quor)</translation>
    </message>
    <message>
        <source>pertes de la section, dB/100 m à 10 MHz (--pertes)</source>
        <translation>loss of the section, dB/100 m at 10 MHz (--pertes)</translation>
    </message>
    <message>
        <source>chaîne sans boîte : chaque bande sur toute sa largeur</source>
        <translation>chain without a tuner: every band over its whole width</translation>
    </message>
    <message>
        <source>chaîne sans boîte : pas de self de choc à la jonction</source>
        <translation>chain without a tuner: no choke at the junction</translation>
    </message>
    <message>
        <source>Écrit un projet (.quor) : la fenêtre principale, les bandes, l&apos;antenne, la boîte d&apos;accord et la chaîne sans boîte, tels que les options les donnent.</source>
        <translation>Writes a project (.quor): the main window, the bands, the antenna, the tuner and the chain without a tuner, as the options give them.</translation>
    </message>
    <message>
        <source>--enregistrer : donnez le fichier du projet à écrire.</source>
        <translation>--enregistrer: give the project file to write.</translation>
    </message>
    <message>
        <source>Projet, ligne %1 : %2</source>
        <translation>Project, line %1: %2</translation>
    </message>
    <message>
        <source>Projet trop long : plus de %1 octets.</source>
        <translation>Project too long: more than %1 bytes.</translation>
    </message>
    <message>
        <source>« %1 » : une section s&apos;écrit [nom].</source>
        <translation>&quot;%1&quot;: a section is written [name].</translation>
    </message>
    <message>
        <source>la section [%1] est déjà plus haut (ligne %2).</source>
        <translation>the section [%1] is already above (line %2).</translation>
    </message>
    <message>
        <source>section [%1] inconnue ; les sections sont [%2].</source>
        <translation>unknown section [%1]; the sections are [%2].</translation>
    </message>
    <message>
        <source>« %1 » avant toute section.</source>
        <translation>&quot;%1&quot; before any section.</translation>
    </message>
    <message>
        <source>caractères illisibles.</source>
        <translation>unreadable characters.</translation>
    </message>
    <message>
        <source>Projet vide : aucune section [fenetre], [Quor.ini]…</source>
        <translation>Empty project: no section [fenetre], [Quor.ini]…</translation>
    </message>
    <message>
        <source>[%1] : %2 lignes de bandes au lieu de %3.</source>
        <translation>[%1]: %2 band lines instead of %3.</translation>
    </message>
    <message>
        <source>[%1] : bande %2 m à %3 kHz hors des limites du fichier des bandes.</source>
        <translation>[%1]: band %2 m at %3 kHz outside the band file&apos;s limits.</translation>
    </message>
    <message>
        <source>%1 : une longueur en cm entiers, de 1 à 2147483647.</source>
        <translation>%1: a length in whole cm, from 1 to 2147483647.</translation>
    </message>
    <message>
        <source>%1 : un coefficient de vélocité de plus de 0 à 1.</source>
        <translation>%1: a velocity factor above 0, up to 1.</translation>
    </message>
    <message>
        <source>accord : bas, moyen ou parallele.</source>
        <translation>accord: bas, moyen or parallele.</translation>
    </message>
    <message>
        <source>bandes : la bande %1 m n&apos;est pas dans la table des bandes.</source>
        <translation>bandes: the %1 m band is not in the band table.</translation>
    </message>
    <message>
        <source>[fenetre] « %1 » : les clés sont branche, ligne, coef_branche, coef_ligne, accord et bandes.</source>
        <translation>[fenetre] &quot;%1&quot;: the keys are branche, ligne, coef_branche, coef_ligne, accord and bandes.</translation>
    </message>
    <message>
        <source>%1 : plus de %2 octets, ce n&apos;est pas un projet.</source>
        <translation>%1: more than %2 bytes, this is not a project.</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Ouvrir un projet…</source>
        <translation>Open a project…</translation>
    </message>
    <message>
        <source>Enregistrer le projet…</source>
        <translation>Save the project…</translation>
    </message>
    <message>
        <source>Projets récents</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Projet Quor (*.quor)</source>
        <translation>Quor project (*.quor)</translation>
    </message>
    <message>
        <source>Enregistrer le projet</source>
        <translation>Save the project</translation>
    </message>
    <message>
        <source>Ouvrir un projet</source>
        <translation>Open a project</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Z_C du tableau en fichier Touchstone (S contre 50 Ω) que d&apos;autres programmes lisent</source>
        <translation>Z_C of the table as a Touchstone file (S against 50 Ω) other programs read</translation>
    </message>
    <message>
        <source>aux bords et à la référence de chaque bande cochée ; quor balayage donne toute une plage.</source>
        <translation>at the edges and reference of every ticked band; quor balayage gives a whole range.</translation>
    </message>
    <message>
        <source>--type-ligne : « %1 » n&apos;est pas connu ; choisissez %2.</source>
        <translation>--type-ligne: “%1” is not known; choose %2.</translation>
    </message>
    <message>
        <source>--boite : choisissez t, l, ros3, ros10, perso ou aucune.</source>
        <translation>--boite: choose t, l, ros3, ros10, perso or aucune.</translation>
    </message>
    <message>
        <source>--position-boite : choisissez ligne ou emetteur.</source>
        <translation>--position-boite: choose ligne or emetteur.</translation>
    </message>
    <message>
        <source>--position-boite ne vaut pas avec --boite aucune.</source>
        <translation>--position-boite does not apply with --boite aucune.</translation>
    </message>
    <message>
        <source>--pertes-balun : de 0 à %1 dB.</source>
        <translation>--pertes-balun: from 0 to %1 dB.</translation>
    </message>
    <message>
        <source>--longueur-coax : de 0 à %1 m.</source>
        <translation>--longueur-coax: from 0 to %1 m.</translation>
    </message>
    <message>
        <source>--coef-coax : de 0,5 à 1.</source>
        <translation>--coef-coax: from 0.5 to 1.</translation>
    </message>
    <message>
        <source>--pertes-coax : de 0 à %1 dB/100 m.</source>
        <translation>--pertes-coax: from 0 to %1 dB/100 m.</translation>
    </message>
    <message>
        <source>ligne : la boîte au bout de la ligne, le coaxial vers l&apos;émetteur ; emetteur : ligne, balun, coaxial, boîte à l&apos;émetteur (ligne)</source>
        <translation>ligne: the tuner at the end of the ladder line, the coax to the transceiver; emetteur: line, balun, coax, tuner at the transceiver (ligne)</translation>
    </message>
    <message>
        <source>pertes du balun, en dB (0)</source>
        <translation>balun loss, in dB (0)</translation>
    </message>
    <message>
        <source>longueur du coaxial, en m (0 : pas de coaxial)</source>
        <translation>coax length, in m (0: no coax)</translation>
    </message>
    <message>
        <source>ligne bifilaire d&apos;un type mesuré : remplace son impédance, son coefficient et ses pertes</source>
        <translation>ladder line of a measured type: replaces its impedance, velocity factor and loss</translation>
    </message>
    <message>
        <source>Où vont les watts de l&apos;émetteur sur chaque bande : coaxial, boîte, balun, ligne, fil, sol, et ce qui est rayonné (--boite aucune : sans boîte d&apos;accord).</source>
        <translation>Where the transceiver&apos;s watts go on every band: coax, tuner, balun, line, wire, ground, and what is radiated (--boite aucune: no tuner).</translation>
    </message>
    <message>
        <source>ruban 300 Ω</source>
        <translation>300 Ω ribbon</translation>
    </message>
    <message>
        <source>ligne à fenêtres 450 Ω</source>
        <translation>450 Ω window line</translation>
    </message>
    <message>
        <source>ligne ouverte 600 Ω</source>
        <translation>600 Ω open wire</translation>
    </message>
    <message>
        <source>Il manque des diagrammes de l&apos;antenne.</source>
        <translation>Some of the antenna&apos;s patterns are missing.</translation>
    </message>
    <message>
        <source>coaxial de %1 m (%2 Ω, %3 dB/100 m à 10 MHz)</source>
        <translation>%1 m of coax (%2 Ω, %3 dB/100 m at 10 MHz)</translation>
    </message>
    <message>
        <source>boîte d&apos;accord au bout de la ligne</source>
        <translation>tuner at the end of the line</translation>
    </message>
    <message>
        <source>puis %1 jusqu&apos;à l&apos;émetteur</source>
        <translation>then %1 to the transceiver</translation>
    </message>
    <message>
        <source>boîte d&apos;accord à l&apos;émetteur</source>
        <translation>tuner at the transceiver</translation>
    </message>
    <message>
        <source>%1 jusqu&apos;au balun</source>
        <translation>%1 to the balun</translation>
    </message>
    <message>
        <source>sans boîte d&apos;accord</source>
        <translation>no tuner</translation>
    </message>
    <message>
        <source>balun %1:1 (%2 dB)</source>
        <translation>balun %1:1 (%2 dB)</translation>
    </message>
    <message>
        <source>ligne de %1 m, %2 Ω</source>
        <translation>line of %1 m, %2 Ω</translation>
    </message>
    <message>
        <source>%1 W ; %2.

</source>
        <translation>%1 W; %2.

</translation>
    </message>
    <message>
        <source>ROS %1 ; coaxial %2, boîte %3, balun %4, ligne %5, fil %6, sol %7 dB</source>
        <translation>SWR %1; coax %2, tuner %3, balun %4, line %5, wire %6, ground %7 dB</translation>
    </message>
    <message>
        <source> ; total %1 dB, %2 W rayonnés (%3 %), gain %4 dBi à %5°</source>
        <translation>; total %1 dB, %2 W radiated (%3 %), gain %4 dBi at %5°</translation>
    </message>
    <message>
        <source>Balun : 1:1 ou 4:1 seulement.</source>
        <translation>Balun: 1:1 or 4:1 only.</translation>
    </message>
    <message>
        <source>Pertes du balun : %1 dB hors de 0 à %2 dB.</source>
        <translation>Balun loss: %1 dB outside 0 to %2 dB.</translation>
    </message>
    <message>
        <source>Longueur du coaxial : %1 m hors de 0 à %2 m.</source>
        <translation>Coax length: %1 m outside 0 to %2 m.</translation>
    </message>
    <message>
        <source>Impédance du coaxial : %1 Ω hors de 25 à 150 Ω.</source>
        <translation>Coax impedance: %1 Ω outside 25 to 150 Ω.</translation>
    </message>
    <message>
        <source>Coefficient de vélocité du coaxial : %1 hors de 0,5 à 1.</source>
        <translation>Coax velocity factor: %1 outside 0.5 to 1.</translation>
    </message>
    <message>
        <source>Pertes du coaxial : %1 dB/100 m hors de 0 à %2.</source>
        <translation>Coax loss: %1 dB/100 m outside 0 to %2.</translation>
    </message>
    <message>
        <source>ROS %1 à l&apos;émetteur : au-delà de %2, ce que l&apos;accord intégré d&apos;un émetteur rattrape.</source>
        <translation>SWR %1 at the transceiver: beyond the %2 a transceiver&apos;s built-in tuner takes.</translation>
    </message>
    <message>
        <source>Bilan de puissance…</source>
        <translation>Power budget…</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Barres à la fréquence de référence de chaque bande ; le tableau donne aussi les bords.</source>
        <translation>Bars at each band&apos;s reference frequency; the table also gives the edges.</translation>
    </message>
    <message>
        <source>Points sans accord : %1.</source>
        <translation>Points without a match: %1.</translation>
    </message>
    <message>
        <source>Bilan de puissance</source>
        <translation>Power budget</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Station B</source>
        <translation>Station B</translation>
    </message>
    <message>
        <source>Comparer</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Une seconde station à côté de la première, et l&apos;écart en dB sur chaque bande</source>
        <translation>A second station beside the first, and the difference in dB on each band</translation>
    </message>
    <message>
        <source>Rayonné (W)</source>
        <translation>Radiated (W)</translation>
    </message>
    <message>
        <source>Gain (dBi)</source>
        <translation>Gain (dBi)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>B (W)</source>
        <translation>B (W)</translation>
    </message>
    <message>
        <source>B − A (dB)</source>
        <translation>B − A (dB)</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>ROS vu par l&apos;émetteur</source>
        <translation>SWR the transceiver sees</translation>
    </message>
    <message>
        <source>Hauteur du gain maximal au-dessus de l&apos;horizon</source>
        <translation>Elevation of the maximum gain above the horizon</translation>
    </message>
    <message>
        <source>Exporter le bilan</source>
        <translation>Export the budget</translation>
    </message>
    <message>
        <source>Écrit : %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>Choisissez au moins une bande dans la fenêtre principale.</source>
        <translation>Choose at least one band in the main window.</translation>
    </message>
    <message>
        <source>Boîte d&apos;accord :</source>
        <translation>Tuner:</translation>
    </message>
    <message>
        <source>Pertes du balun (dB) :</source>
        <translation>Balun loss (dB):</translation>
    </message>
    <message>
        <source>Ligne bifilaire :</source>
        <translation>Ladder line:</translation>
    </message>
    <message>
        <source>au bout de la ligne</source>
        <translation>at the line end</translation>
    </message>
    <message>
        <source>à l&apos;émetteur</source>
        <translation>at the transceiver</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Au bout de la ligne : le coaxial va de la boîte à l&apos;émetteur. À l&apos;émetteur : ligne, balun, coaxial, puis la boîte. Aucune : l&apos;accord intégré de l&apos;émetteur rattrape un ROS de 3 au plus.</source>
        <translation>At the line end: the coax runs from the tuner to the transceiver. At the transceiver: line, balun, coax, then the tuner. None: the transceiver&apos;s built-in tuner takes an SWR of 3 at most.</translation>
    </message>
    <message>
        <source>Celle de la fenêtre Boîte d&apos;accord</source>
        <translation>The one of the Tuner window</translation>
    </message>
    <message>
        <source>Ce que le balun perd, en dB (0 à %1)</source>
        <translation>What the balun loses, in dB (0 to %1)</translation>
    </message>
    <message>
        <source>0 : pas de coaxial</source>
        <translation>0: no coax</translation>
    </message>
    <message>
        <source>Un type mesuré remplace l&apos;impédance, le coefficient et les pertes de la ligne ; sa longueur reste celle de la fenêtre principale.</source>
        <translation>A measured type replaces the line&apos;s impedance, velocity factor and loss; its length stays the main window&apos;s.</translation>
    </message>
    <message>
        <source>pertes du balun</source>
        <translation>balun loss</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>coaxial</source>
        <translation>coax</translation>
    </message>
    <message>
        <source>boîte</source>
        <translation>tuner</translation>
    </message>
    <message>
        <source>balun</source>
        <translation>balun</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>line</translation>
    </message>
    <message>
        <source>sol</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>rayonné</source>
        <translation>radiated</translation>
    </message>
    <message>
        <source>pas de résultat de NEC-2</source>
        <translation>no NEC-2 result</translation>
    </message>
    <message>
        <source>%1 (%2 dB)</source>
        <translation>%1 (%2 dB)</translation>
    </message>
    <message>
        <source>Pas d&apos;accord : %1</source>
        <translation>No match: %1</translation>
    </message>
    <message>
        <source>Émetteur : %1, ROS %2</source>
        <translation>Transceiver: %1, SWR %2</translation>
    </message>
    <message>
        <source>%1 : %2 dB%3</source>
        <translation>%1: %2 dB%3</translation>
    </message>
    <message>
        <source>Rayonné : %1 (%2 %), pertes %3 dB</source>
        <translation>Radiated: %1 (%2 %), loss %3 dB</translation>
    </message>
    <message>
        <source>Gain %1 dBi à %2° de hauteur</source>
        <translation>Gain %1 dBi at %2° elevation</translation>
    </message>
    <message>
        <source>Écart avec la station A : %1 dB</source>
        <translation>Difference from station A: %1 dB</translation>
    </message>
    <message>
        <source>Toute la bande</source>
        <translation>Whole band</translation>
    </message>
    <message>
        <source>Le bilan aussi entre les bords de chaque bande, en des points d&apos;autant plus serrés que le fil est long</source>
        <translation>The budget also between each band&apos;s edges, at points the closer the longer the wire</translation>
    </message>
    <message>
        <source>NEC-2 ne donne pas de résultat fiable à %1 MHz : pour un fil aussi long et aussi bas, son sol exact et son sol approché ne s&apos;accordent pas. Montez le fil.</source>
        <translation>NEC-2 gives no reliable result at %1 MHz: for a wire this long and this low, its exact and approximate grounds disagree. Raise the wire.</translation>
    </message>
    <message>
        <source>NEC-2 donne un résultat impossible à %1 MHz : par son gain moyen, %2 % de la puissance fournie serait rayonnée, plus que les %3 % que laisse le fil. Fil trop près du sol ?</source>
        <translation>NEC-2 gives an impossible result at %1 MHz: by its average gain, %2 % of the power fed would be radiated, more than the %3 % the wire leaves. Wire too close to the ground?</translation>
    </message>
    <message>
        <source>Ligne trop courte ou conducteurs trop gros pour NEC-2 à %1 MHz : un segment de %2 cm doit mesurer au moins %3 fois le rayon du conducteur (diametre_ligne).</source>
        <translation>Line too short or conductors too thick for NEC-2 at %1 MHz: a segment of %2 cm must be at least %3 times the conductor&apos;s radius (diametre_ligne).</translation>
    </message>
    <message>
        <source>NEC-2 n&apos;a pas rendu la matrice de la station à %1 MHz.</source>
        <translation>NEC-2 did not give the station&apos;s matrix at %1 MHz.</translation>
    </message>
    <message>
        <source>Trajet de la ligne (descente, pente, azimut) : il passe à %1 m du fil de l&apos;antenne ; il doit en rester à au moins %2 m.</source>
        <translation>Route of the line (descent, slope, azimuth): it passes %1 m from the antenna&apos;s wire; it must keep at least %2 m away.</translation>
    </message>
    <message>
        <source>À %1 MHz, la station demanderait plus de %2 segments, le plus que le calcul accepte : raccourcissez l&apos;antenne ou la ligne, ou décochez cette bande.</source>
        <translation>At %1 MHz, the station would need more than %2 segments, the most the computation accepts: shorten the antenna or the line, or untick this band.</translation>
    </message>
    <message>
        <source>Fil de l&apos;antenne trop gros pour le modèle de la station à %1 MHz : ses segments près du point d&apos;alimentation doivent mesurer au moins %2 fois son rayon (diamètre).</source>
        <translation>Antenna wire too thick for the station&apos;s model at %1 MHz: its segments near the feed point must be at least %2 times its radius (diameter).</translation>
    </message>
    <message>
        <source>NEC-2 donne une station qui ne prend aucune puissance à %1 MHz.</source>
        <translation>NEC-2 gives a station that takes no power at %1 MHz.</translation>
    </message>
    <message>
        <source>Réglages du bilan en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Power budget settings partly unreadable (%1): defaults for those.</translation>
    </message>
    <message>
        <source>Réglages du bilan illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Power budget settings unreadable (%1: %2): defaults.</translation>
    </message>
    <message>
        <source>Réglages du bilan trop longs (%1) : valeurs par défaut.</source>
        <translation>Power budget settings too long (%1): defaults.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages du bilan %1 : %2</source>
        <translation>Cannot write the power budget settings %1: %2</translation>
    </message>
    <message>
        <source>la section [%1] manque : le projet est coupé ou abîmé.</source>
        <translation>section [%1] is missing: the project is cut or damaged.</translation>
    </message>
    <message>
        <source>[%1] : la clé %2 manque : le projet est coupé ou abîmé.</source>
        <translation>[%1]: key %2 is missing: the project is cut or damaged.</translation>
    </message>
    <message>
        <source>[%1] : la clé %2 est déjà plus haut (ligne %3).</source>
        <translation>[%1]: key %2 is already given above (line %3).</translation>
    </message>
    <message>
        <source>la dernière ligne est coupée (elle ne finit pas par un retour à la ligne).</source>
        <translation>the last line is cut (it does not end with a line break).</translation>
    </message>
    <message>
        <source>Le projet n&apos;est pas ouvert : rien n&apos;a changé.</source>
        <translation>The project was not opened: nothing has changed.</translation>
    </message>
    <message>
        <source>[%1] « %2 » : valeur illisible ou hors limites.</source>
        <translation>[%1] “%2”: value unreadable or out of range.</translation>
    </message>
    <message>
        <source>[%1] : réglages illisibles ou hors limites.</source>
        <translation>[%1]: settings unreadable or out of range.</translation>
    </message>
    <message>
        <source>Ce que montre cette fenêtre, dans le guide de l&apos;utilisateur (F1)</source>
        <translation>What this window shows, in the user guide (F1)</translation>
    </message>
    <message>
        <source>Classée après vérification avec NEC-2 à 200 segments par longueur d&apos;onde aux bords et au milieu de chaque bande ; ROS de la conception calculée seule, comme le tableau du haut.</source>
        <translation>Ranked after a check with NEC-2 at 200 segments per wavelength at the edges and middle of each band; SWR of the design computed alone, as in the table above.</translation>
    </message>
    <message>
        <source>ROS de la conception calculée seule, comme le tableau du haut ; non vérifiée à la référence de 200 segments par longueur d&apos;onde.</source>
        <translation>SWR of the design computed alone, as in the table above; not checked at the 200 segments per wavelength reference.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>quor %1 : %2
</source>
        <translation>quor %1: %2
</translation>
    </message>
    <message>
        <source>%1 cm : %2</source>
        <translation>%1 cm: %2</translation>
    </message>
    <message>
        <source>--projet : %1</source>
        <translation>--projet: %1</translation>
    </message>
    <message>
        <source>quor trace : %1
</source>
        <translation>quor trace: %1
</translation>
    </message>
    <message>
        <source>inconnues</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Cette boîte ne dit que le ROS qu&apos;elle accorde : ses pertes ne sont pas connues, le total et les watts rayonnés les comptent nulles.</source>
        <translation>This tuner only states the SWR it matches: its loss is not known; the total and the radiated watts count it as nothing.</translation>
    </message>
    <message>
        <source>Coaxial (dB)</source>
        <translation>Coax (dB)</translation>
    </message>
    <message>
        <source>Balun (dB)</source>
        <translation>Balun (dB)</translation>
    </message>
    <message>
        <source>Fil (dB)</source>
        <translation>Wire (dB)</translation>
    </message>
    <message>
        <source>Sol (dB)</source>
        <translation>Ground (dB)</translation>
    </message>
    <message>
        <source>Pertes de cet étage, en dB</source>
        <translation>This stage&apos;s loss, in dB</translation>
    </message>
    <message>
        <source>Puissance rayonnée par la station B comparée à celle de la station A, en dB</source>
        <translation>Power radiated by station B against station A&apos;s, in dB</translation>
    </message>
    <message>
        <source>bilan.png</source>
        <translation>budget.png</translation>
    </message>
    <message>
        <source>bilan.csv</source>
        <translation>budget.csv</translation>
    </message>
    <message>
        <source>%1 Ω, %2 dB/100 m à 10 MHz</source>
        <translation>%1 Ω, %2 dB/100 m at 10 MHz</translation>
    </message>
    <message>
        <source>%1 : %2 W ; %3</source>
        <translation>%1: %2 W; %3</translation>
    </message>
    <message>
        <source>%1 de la fenêtre Boîte d&apos;accord</source>
        <translation>%1 of the Tuner window</translation>
    </message>
    <message>
        <source>%1 : %2 W ; %3 ; %4</source>
        <translation>%1: %2 W; %3; %4</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>[%1] : %2</source>
        <translation>[%1]: %2</translation>
    </message>
    <message>
        <source>%1 m %2 %3 kHz : </source>
        <translation>%1 m %2 %3 kHz: </translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>, B − A %1 dB</source>
        <translation>, B − A %1 dB</translation>
    </message>
    <message>
        <source>%1 : pertes inconnues, comptées nulles</source>
        <translation>%1: loss unknown, counted as nothing</translation>
    </message>
    <message>
        <source>Le champ « %1 » : « %2 » se lit %3 ou %4 ; écrivez-le sans séparateur de milliers.</source>
        <translation>The field &quot;%1&quot;: &quot;%2&quot; reads %3 or %4; write it without a thousands separator.</translation>
    </message>
    <message>
        <source>Sans réglage exact dans ses limites, la boîte prend le plus proche si le ROS vu par l&apos;émetteur est au plus celui-ci (1,5 : on émet à ce ROS, une boîte automatique s&apos;y arrête ; 1 : accord exact seulement)</source>
        <translation>With no exact setting within its limits, the tuner takes the closest one if the SWR the transmitter sees is at most this (1.5: one transmits at that SWR, an automatic tuner stops there; 1: an exact match only)</translation>
    </message>
    <message>
        <source>Ma station…</source>
        <translation>My station…</translation>
    </message>
    <message>
        <source>La station décrite par les fichiers de réglages du dossier courant (ou par un projet) : une ligne qui la résume, puis un groupe par ligne.</source>
        <translation>The station as the settings files of the current folder (or a project) describe it: a summary line, then one group a line.</translation>
    </message>
    <message>
        <source>texte (le seul format)</source>
        <translation>texte (text, the only format)</translation>
    </message>
    <message>
        <source>la station d&apos;un projet plutôt que du dossier courant</source>
        <translation>the station of a project rather than of the current folder</translation>
    </message>
    <message>
        <source>--format : texte (le seul format de la station).</source>
        <translation>--format: texte (text, the station&apos;s only format).</translation>
    </message>
    <message>
        <source>Station A (ma station)</source>
        <translation>Station A (my station)</translation>
    </message>
    <message>
        <source>Réglages de la station en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Station settings partly unreadable (%1): defaults for those.</translation>
    </message>
    <message>
        <source>Réglages de la station illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Station settings unreadable (%1: %2): defaults.</translation>
    </message>
    <message>
        <source>Réglages de la station trop longs (%1) : valeurs par défaut.</source>
        <translation>Station settings too long (%1): defaults.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages de la station %1 : %2</source>
        <translation>Cannot write the station settings %1: %2</translation>
    </message>
    <message>
        <source>sol εr %1, σ %2</source>
        <translation>ground εr %1, σ %2</translation>
    </message>
    <message>
        <source>boîte T</source>
        <translation>T tuner</translation>
    </message>
    <message>
        <source>boîte L</source>
        <translation>L tuner</translation>
    </message>
    <message>
        <source>boîte (ROS ≤ %1)</source>
        <translation>tuner (SWR ≤ %1)</translation>
    </message>
    <message>
        <source>%1 de %2 m</source>
        <translation>%2 m of %1</translation>
    </message>
    <message>
        <source>ligne %1 Ω de %2 m</source>
        <translation>%2 m of %1 Ω line</translation>
    </message>
    <message>
        <source>%1 à l&apos;émetteur</source>
        <translation>%1 at the transmitter</translation>
    </message>
    <message>
        <source>%1 au bout de la ligne</source>
        <translation>%1 at the line end</translation>
    </message>
    <message>
        <source>coaxial %1 de %2 m</source>
        <translation>%2 m of %1 coax</translation>
    </message>
    <message>
        <source>Doublet 2 × %1 m à %2 m%3, %4</source>
        <translation>Doublet 2 × %1 m at %2 m%3, %4</translation>
    </message>
    <message>
        <source>balun %1:1</source>
        <translation>balun %1:1</translation>
    </message>
    <message>
        <source>Antenne : branches de %1 m, point d&apos;alimentation à %2 m%3 ; fil de %4 mm (%5) ; %6</source>
        <translation>Antenna: legs of %1 m, feed point at %2 m%3; wire of %4 mm (%5); %6</translation>
    </message>
    <message>
        <source>Ligne bifilaire : %1 ; %2 Ω, %3 dB/100 m à 10 MHz</source>
        <translation>Ladder line: %1; %2 Ω, %3 dB/100 m at 10 MHz</translation>
    </message>
    <message>
        <source>Au bout de la ligne : balun %1:1 (%2 dB) ; %3</source>
        <translation>At the line end: balun %1:1 (%2 dB); %3</translation>
    </message>
    <message>
        <source>Coaxial : %1</source>
        <translation>Coax: %1</translation>
    </message>
    <message>
        <source>Coaxial : aucun</source>
        <translation>Coax: none</translation>
    </message>
    <message>
        <source>Émetteur : %1 W</source>
        <translation>Transmitter: %1 W</translation>
    </message>
    <message>
        <source>Modèle de boîte :</source>
        <translation>Tuner model:</translation>
    </message>
    <message>
        <source>ma boîte (fenêtre Boîte d&apos;accord)</source>
        <translation>my tuner (Tuner window)</translation>
    </message>
    <message>
        <source>Z0 et pertes de ma station</source>
        <translation>Z0 and loss of my station</translation>
    </message>
    <message>
        <source>Z0 et pertes de ma station (%1 Ω)</source>
        <translation>Z0 and loss of my station (%1 Ω)</translation>
    </message>
    <message>
        <source>ligne %1 m</source>
        <translation>line %1 m</translation>
    </message>
    <message>
        <source>coaxial %1 m</source>
        <translation>coax %1 m</translation>
    </message>
    <message>
        <source>Ma station</source>
        <translation>My station</translation>
    </message>
    <message>
        <source>Longueur de la ligne : %1 m, coefficient de vélocité %2 (fenêtre principale).</source>
        <translation>Line length: %1 m, velocity factor %2 (main window).</translation>
    </message>
    <message>
        <source>Impossible de garder les réglages illisibles de la station sous %1 : rien n&apos;est écrit.</source>
        <translation>Cannot keep the unreadable station settings as %1: nothing is written.</translation>
    </message>
    <message>
        <source>Réglages de la station illisibles : l&apos;ancien fichier est gardé sous %1.</source>
        <translation>Station settings unreadable: the old file is kept as %1.</translation>
    </message>
    <message>
        <source>Antenne et ligne bifilaire</source>
        <translation>Antenna and ladder line</translation>
    </message>
    <message>
        <source>Au bout de la ligne, coaxial et émetteur</source>
        <translation>At the line end, coax and transmitter</translation>
    </message>
    <message>
        <source>La station vue de côté, à l&apos;échelle : le doublet, la ligne jusqu&apos;au banc (%1 m), le balun, la boîte d&apos;accord, le coaxial et l&apos;émetteur.</source>
        <translation>The station seen from the side, to scale: the doublet, the line down to the bench (%1 m), the balun, the tuner, the coax and the transmitter.</translation>
    </message>
    <message>
        <source>--self et --self-fichier : donnez l&apos;un ou l&apos;autre.</source>
        <translation>--self and --self-fichier: give one or the other.</translation>
    </message>
    <message>
        <source>--self : « %1 » : R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %2.</source>
        <translation>--self: &quot;%1&quot;: R, R+jX or R-jX in Ω with a decimal point, R from 0 to %2.</translation>
    </message>
    <message>
        <source>--self-fichier : %1</source>
        <translation>--self-fichier: %1</translation>
    </message>
    <message>
        <source>self de mode commun dans le retour commun de la boîte : R, R+jX ou R-jX en Ω (0)</source>
        <translation>common-mode choke in the tuner&apos;s common return: R, R+jX or R-jX in Ω (0)</translation>
    </message>
    <message>
        <source>self de mode commun mesurée (.s1p) : son impédance à chaque fréquence, entre ses points</source>
        <translation>measured common-mode choke (.s1p): its impedance at each frequency, between its points</translation>
    </message>
    <message>
        <source>part de mode commun visée à la boîte, en dB, pour la self nécessaire (-20)</source>
        <translation>common-mode share aimed at the tuner, in dB, for the choke needed (-20)</translation>
    </message>
    <message>
        <source>chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence</source>
        <translation>each band over its whole width, not only at its edges and reference</translation>
    </message>
    <message>
        <source>mode commun : la ligne descend d&apos;abord à la verticale de tant, en m (4)</source>
        <translation>common mode: the line first goes straight down this far, in m (4)</translation>
    </message>
    <message>
        <source>mode commun : puis descend jusqu&apos;à la boîte avec cette pente, en degrés sous l&apos;horizontale (45)</source>
        <translation>common mode: then slopes down to the tuner at this angle, in degrees below the horizontal (45)</translation>
    </message>
    <message>
        <source>mode commun : hauteur de la boîte d&apos;accord, en m (1.5)</source>
        <translation>common mode: height of the tuner, in m (1.5)</translation>
    </message>
    <message>
        <source>mode commun : direction de la ligne vue de dessus, 0 à angle droit du doublet, 90 vers le bout gauche, -90 vers le droit (0)</source>
        <translation>common mode: direction of the line seen from above, 0 at right angles to the doublet, 90 towards the left end, -90 towards the right one (0)</translation>
    </message>
    <message>
        <source>mode commun : diamètre de chaque conducteur de la ligne, en mm (1.6)</source>
        <translation>common mode: diameter of each conductor of the line, in mm (1.6)</translation>
    </message>
    <message>
        <source>mode commun : boîte reliée à quatre radiaux, ou sans terre (radiaux)</source>
        <translation>common mode: tuner connected to four radials (radiaux), or without earth (flottante) (radiaux)</translation>
    </message>
    <message>
        <source>mode commun : longueur du fil de la boîte aux radiaux, en m (3)</source>
        <translation>common mode: length of the lead from the tuner to the radials, in m (3)</translation>
    </message>
    <message>
        <source>mode commun : résistance de la terre au pied du fil, en Ω (20)</source>
        <translation>common mode: earth resistance at the foot of the lead, in Ω (20)</translation>
    </message>
    <message>
        <source>mode commun : sortie de la boîte, symétrique ou un fil sur le boîtier (symetrique)</source>
        <translation>common mode: tuner output, balanced (symetrique) or one wire on the case (asymetrique) (symetrique)</translation>
    </message>
    <message>
        <source>--terre : « %1 » : choisissez radiaux ou flottante.</source>
        <translation>--terre: &quot;%1&quot;: choose radiaux (radials) or flottante (floating).</translation>
    </message>
    <message>
        <source>--sortie : « %1 » : choisissez symetrique ou asymetrique.</source>
        <translation>--sortie: &quot;%1&quot;: choose symetrique (balanced) or asymetrique (unbalanced).</translation>
    </message>
    <message>
        <source>--%1 : « %2 » : plus de %3 et au plus %4 %5.</source>
        <translation>--%1: &quot;%2&quot;: more than %3 and at most %4 %5.</translation>
    </message>
    <message>
        <source>--%1 : « %2 » : de %3 à %4 %5.</source>
        <translation>--%1: &quot;%2&quot;: from %3 to %4 %5.</translation>
    </message>
    <message>
        <source>Self mesurée (%1) : de %2 à %3 kHz seulement, pas à %4 kHz ; mesurez-la sur toute la bande ou donnez sa valeur.</source>
        <translation>Measured choke (%1): from %2 to %3 kHz only, not at %4 kHz; measure it over the whole band or give its value.</translation>
    </message>
    <message>
        <source>Self mesurée (%1) : une résistance négative à %2 kHz (%3 Ω), ce qu&apos;une self ne peut pas avoir : vérifiez l&apos;étalonnage.</source>
        <translation>Measured choke (%1): a negative resistance at %2 kHz (%3 Ω), which a choke cannot have: check the calibration.</translation>
    </message>
    <message>
        <source>Self (self) : une résistance de 0 à %1 Ω et une réactance d&apos;au plus %1 Ω.</source>
        <translation>Choke (self): a resistance from 0 to %1 Ω and a reactance of at most %1 Ω.</translation>
    </message>
    <message>
        <source>Part de mode commun visée (cible_db) : %1 dB, elle doit être entre %2 et 0 dB.</source>
        <translation>Common-mode share aimed at (cible_db): %1 dB, it must be between %2 and 0 dB.</translation>
    </message>
    <message>
        <source>Puissance (puissance) : %1 W, elle doit être entre 0 (exclu) et %2 W.</source>
        <translation>Power (puissance): %1 W, it must be more than 0 and at most %2 W.</translation>
    </message>
    <message>
        <source>NEC-2 n&apos;a pas rendu un résultat par fréquence.</source>
        <translation>NEC-2 did not give one result per frequency.</translation>
    </message>
    <message>
        <source>NEC-2 donne des courants qui ne sont pas des nombres à %1 MHz.</source>
        <translation>NEC-2 gives currents that are not numbers at %1 MHz.</translation>
    </message>
    <message>
        <source>&gt; %1 MΩ</source>
        <translation>&gt; %1 MΩ</translation>
    </message>
    <message>
        <source>sans terre</source>
        <translation>no earth</translation>
    </message>
    <message>
        <source>Ligne de %1 m, Z0 %2 Ω, conducteurs de %3 mm nus dans l&apos;air : descente %4 m, pente %5°, azimut %6°, boîte à %7 m, sortie %8.
</source>
        <translation>Line of %1 m, Z0 %2 Ω, bare conductors of %3 mm in air: descent %4 m, slope %5°, azimuth %6°, tuner at %7 m, %8 output.
</translation>
    </message>
    <message>
        <source>symétrique</source>
        <translation>balanced</translation>
    </message>
    <message>
        <source>asymétrique</source>
        <translation>unbalanced</translation>
    </message>
    <message>
        <source>Terre : fil de %1 m jusqu&apos;à quatre radiaux de 2 m, %2 Ω au pied.
</source>
        <translation>Earth: a %1 m lead to four radials of 2 m, %2 Ω at its foot.
</translation>
    </message>
    <message>
        <source>Boîte flottante : pas de terre.
</source>
        <translation>Floating tuner: no earth.
</translation>
    </message>
    <message>
        <source>Self de mode commun : %1 ; puissance %2 W ; part visée %3 dB.

</source>
        <translation>Common-mode choke: %1; power %2 W; share aimed at %3 dB.

</translation>
    </message>
    <message>
        <source>Z_d (station)</source>
        <translation>Z_d (station)</translation>
    </message>
    <message>
        <source>Z_C (ligne)</source>
        <translation>Z_C (line)</translation>
    </message>
    <message>
        <source>écart</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>Icm max (à m)</source>
        <translation>Icm max (at m)</translation>
    </message>
    <message>
        <source>self nécessaire</source>
        <translation>choke needed</translation>
    </message>
    <message>
        <source>terre mA / W</source>
        <translation>earth mA / W</translation>
    </message>
    <message>
        <source>
Z_d : ce que la boîte voit de toute la station (antenne, ligne en deux fils, terre) ; Z_C : la ligne seule au bout de l&apos;antenne seule, comme la fenêtre des impédances ; l&apos;écart est |Z_d − Z_C| rapporté à |Z_C| (la ligne de Z_d est nue dans l&apos;air, celle de Z_C a son coefficient de vélocité : l&apos;écart vient surtout de là). Icm dB : |I1 + I2| rapporté à |I1 − I2| / 2 à la boîte. Self nécessaire : la résistance dans le retour commun qui ramène la part à %1 dB.
</source>
        <translation>
Z_d: what the tuner sees of the whole station (antenna, line as two wires, earth); Z_C: the line alone at the end of the antenna alone, as in the impedance window; the gap is |Z_d − Z_C| over |Z_C| (Z_d&apos;s line is bare in air, Z_C&apos;s has its velocity factor: the gap comes mostly from that). Icm dB: |I1 + I2| over |I1 − I2| / 2 at the tuner. Choke needed: the resistance in the common return that brings the share down to %1 dB.
</translation>
    </message>
    <message>
        <source>Boîte sans terre : le mode commun n&apos;a pas de retour commun où placer une self ; il vient de la dissymétrie de la station, qu&apos;un balun de courant à la sortie de la boîte réduit.
</source>
        <translation>Tuner without earth: the common mode has no common return to put a choke in; it comes from the station&apos;s asymmetry, which a current balun at the tuner&apos;s output reduces.
</translation>
    </message>
    <message>
        <source>&gt; %1 MΩ : aucune self résistive n&apos;atteint la part visée à cette fréquence.
</source>
        <translation>&gt; %1 MΩ: no resistive choke reaches the share aimed at on that frequency.
</translation>
    </message>
    <message>
        <source>Z_C de la ligne à %1 kHz : %2</source>
        <translation>The line&apos;s Z_C at %1 kHz: %2</translation>
    </message>
    <message>
        <source>Station…</source>
        <translation>Station…</translation>
    </message>
    <message>
        <source>Ouvre « Ma station » : l&apos;antenne, la ligne, la boîte, le coaxial et la puissance que cette fenêtre calcule</source>
        <translation>Opens “My station”: the antenna, line, tuner, coax and power this window computes</translation>
    </message>
    <message>
        <source>pas de coaxial</source>
        <translation>no coax</translation>
    </message>
    <message>
        <source>%1 Ω</source>
        <translation>%1 Ω</translation>
    </message>
    <message>
        <source>Section : la ligne de la station, %1 Ω, %2 dB/100 m ; %3.</source>
        <translation>Section: the station&apos;s line, %1 Ω, %2 dB/100 m; %3.</translation>
    </message>
    <message>
        <source>La ligne bifilaire et le coaxial sont ceux de « Ma station »</source>
        <translation>The ladder line and the coax are those of “My station”</translation>
    </message>
    <message>
        <source>Courant de mode commun…</source>
        <translation>Common-mode current…</translation>
    </message>
    <message>
        <source>Calcul NEC-2 de toute la station en cours (%1 fréquences)…</source>
        <translation>NEC-2 computing the whole station (%1 frequencies)…</translation>
    </message>
    <message>
        <source>Self de mode commun : « %1 » : R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %2 Ω.</source>
        <translation>Common-mode choke: &quot;%1&quot;: R, R+jX or R-jX in Ω with a decimal point, R from 0 to %2 Ω.</translation>
    </message>
    <message>
        <source>Self de mode commun : choisissez le fichier .s1p de sa mesure.</source>
        <translation>Common-mode choke: choose the .s1p file of its measurement.</translation>
    </message>
    <message>
        <source>Self de mode commun : %1</source>
        <translation>Common-mode choke: %1</translation>
    </message>
    <message>
        <source>part visée</source>
        <translation>share aimed at</translation>
    </message>
    <message>
        <source>Rien à exporter : aucun résultat n&apos;est affiché.</source>
        <translation>Nothing to export: no result is shown.</translation>
    </message>
    <message>
        <source>Réglages du mode commun en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Common-mode settings partly unreadable (%1): defaults for those.</translation>
    </message>
    <message>
        <source>Réglages du mode commun illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Common-mode settings unreadable (%1: %2): defaults used.</translation>
    </message>
    <message>
        <source>Réglages du mode commun trop longs (%1) : valeurs par défaut.</source>
        <translation>Common-mode settings too long (%1): defaults used.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages du mode commun %1 : %2</source>
        <translation>Cannot write the common-mode settings %1: %2</translation>
    </message>
    <message>
        <source>%1 m, %2 kHz : courant de mode commun négligeable</source>
        <translation>%1 m, %2 kHz: negligible common-mode current</translation>
    </message>
    <message>
        <source>Courant de mode commun le long de la ligne : %1 m, %2 kHz</source>
        <translation>Common-mode current along the line: %1 m, %2 kHz</translation>
    </message>
    <message>
        <source>Courant de mode commun</source>
        <translation>Common-mode current</translation>
    </message>
    <message>
        <source>Exporter le mode commun</source>
        <translation>Export the common mode</translation>
    </message>
    <message>
        <source>mode-commun.csv</source>
        <translation>common-mode.csv</translation>
    </message>
    <message>
        <source>Self de mode commun mesurée</source>
        <translation>Measured common-mode choke</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p);;Tous les fichiers (*)</source>
        <translation>Touchstone (*.s1p);;All files (*)</translation>
    </message>
    <message>
        <source>Self, part visée et puissance</source>
        <translation>Choke, share aimed at and power</translation>
    </message>
    <message>
        <source>R ou R ± jX</source>
        <translation>R or R ± jX</translation>
    </message>
    <message>
        <source>mesurée (.s1p)</source>
        <translation>measured (.s1p)</translation>
    </message>
    <message>
        <source>La self de mode commun dans le retour commun de la boîte d&apos;accord</source>
        <translation>The common-mode choke in the tuner&apos;s common return</translation>
    </message>
    <message>
        <source>Self de mode commun :</source>
        <translation>Common-mode choke:</translation>
    </message>
    <message>
        <source>R, R+jX ou R-jX en Ω avec un point décimal, R de 0 à %1 Ω</source>
        <translation>R, R+jX or R-jX in Ω with a decimal point, R from 0 to %1 Ω</translation>
    </message>
    <message>
        <source>Valeur (Ω) :</source>
        <translation>Value (Ω):</translation>
    </message>
    <message>
        <source>Fichier…</source>
        <translation>File…</translation>
    </message>
    <message>
        <source>Mesure :</source>
        <translation>Measurement:</translation>
    </message>
    <message>
        <source>Part de mode commun visée à la boîte : |I1 + I2| rapporté à |I1 − I2| / 2, pour la self nécessaire</source>
        <translation>Common-mode share aimed at the tuner: |I1 + I2| over |I1 − I2| / 2, for the choke needed</translation>
    </message>
    <message>
        <source>Part visée (dB) :</source>
        <translation>Share aimed at (dB):</translation>
    </message>
    <message>
        <source>Chaque bande sur toute sa largeur, pas seulement à ses bords et sa référence</source>
        <translation>Each band over its whole width, not only at its edges and reference</translation>
    </message>
    <message>
        <source>mode-commun.png</source>
        <translation>common-mode.png</translation>
    </message>
    <message>
        <source>Zd R (Ω)</source>
        <translation>Zd R (Ω)</translation>
    </message>
    <message>
        <source>Zd X (Ω)</source>
        <translation>Zd X (Ω)</translation>
    </message>
    <message>
        <source>Z_C R (Ω)</source>
        <translation>Z_C R (Ω)</translation>
    </message>
    <message>
        <source>Z_C X (Ω)</source>
        <translation>Z_C X (Ω)</translation>
    </message>
    <message>
        <source>à (m)</source>
        <translation>at (m)</translation>
    </message>
    <message>
        <source>Self nécessaire</source>
        <translation>Choke needed</translation>
    </message>
    <message>
        <source>Terre (mA)</source>
        <translation>Earth (mA)</translation>
    </message>
    <message>
        <source>Pertes terre (W)</source>
        <translation>Earth loss (W)</translation>
    </message>
    <message>
        <source>Ce que la boîte voit de toute la station</source>
        <translation>What the tuner sees of the whole station</translation>
    </message>
    <message>
        <source>La ligne seule au bout de l&apos;antenne seule, comme la fenêtre des impédances</source>
        <translation>The line alone at the end of the antenna alone, as in the impedance window</translation>
    </message>
    <message>
        <source>|I1 + I2| rapporté à |I1 − I2| / 2 à la boîte</source>
        <translation>|I1 + I2| over |I1 − I2| / 2 at the tuner</translation>
    </message>
    <message>
        <source>Où le courant de mode commun est le plus fort, depuis le point d&apos;alimentation</source>
        <translation>Where the common-mode current is strongest, from the feed point</translation>
    </message>
    <message>
        <source>La résistance dans le retour commun qui ramène la part à la part visée</source>
        <translation>The resistance in the common return that brings the share down to the share aimed at</translation>
    </message>
    <message>
        <source>À gauche, la station vue de côté le long de la ligne ; à droite, vue de dessus : le doublet (bleu), la ligne (rouge), la boîte d&apos;accord, le fil de terre et les radiaux (vert).</source>
        <translation>Left, the station seen from the side along the line; right, seen from above: the doublet (blue), the line (red), the tuner, the earth lead and the radials (green).</translation>
    </message>
    <message>
        <source>de côté</source>
        <translation>side</translation>
    </message>
    <message>
        <source>de dessus</source>
        <translation>above</translation>
    </message>
    <message>
        <source>distance (m)</source>
        <translation>distance (m)</translation>
    </message>
    <message>
        <source>Le courant de mode commun le long de la ligne, selon la distance au point d&apos;alimentation, pour la ligne choisie dans le tableau</source>
        <translation>The common-mode current along the line, against the distance from the feed point, for the row chosen in the table</translation>
    </message>
    <message>
        <source>Courant de mode commun le long de la ligne</source>
        <translation>Common-mode current along the line</translation>
    </message>
    <message>
        <source>Parcours de la ligne et terre</source>
        <translation>Line route and earth</translation>
    </message>
    <message>
        <source>Descente (m) :</source>
        <translation>Descent (m):</translation>
    </message>
    <message>
        <source>La ligne descend d&apos;abord à la verticale du point d&apos;alimentation sur cette longueur</source>
        <translation>The line first goes straight down from the feed point this far</translation>
    </message>
    <message>
        <source>Pente (°) :</source>
        <translation>Slope (°):</translation>
    </message>
    <message>
        <source>Puis elle descend avec cette pente sous l&apos;horizontale jusqu&apos;à la hauteur de la boîte (90 : à la verticale)</source>
        <translation>Then it slopes down at this angle below the horizontal to the tuner&apos;s height (90: straight down)</translation>
    </message>
    <message>
        <source>Hauteur de la boîte (m) :</source>
        <translation>Tuner height (m):</translation>
    </message>
    <message>
        <source>Hauteur de la boîte d&apos;accord au-dessus du sol ; la ligne y court à plat pour le reste de sa longueur</source>
        <translation>Height of the tuner above the ground; the line runs level there for the rest of its length</translation>
    </message>
    <message>
        <source>Azimut (°) :</source>
        <translation>Azimuth (°):</translation>
    </message>
    <message>
        <source>Direction de la ligne vue de dessus : 0 à angle droit du doublet, 90 vers le bout gauche, −90 vers le bout droit</source>
        <translation>Direction of the line seen from above: 0 at right angles to the doublet, 90 towards the left end, −90 towards the right end</translation>
    </message>
    <message>
        <source>Diamètre des conducteurs (mm) :</source>
        <translation>Conductor diameter (mm):</translation>
    </message>
    <message>
        <source>Diamètre de chacun des deux conducteurs de la ligne</source>
        <translation>Diameter of each of the two conductors of the line</translation>
    </message>
    <message>
        <source>radiaux</source>
        <translation>radials</translation>
    </message>
    <message>
        <source>flottante</source>
        <translation>floating</translation>
    </message>
    <message>
        <source>Radiaux : un fil de terre va du boîtier de la boîte à %1 radiaux de %2 m posés au sol ; flottante : aucune terre</source>
        <translation>Radials: an earth lead runs from the tuner&apos;s case to %1 radials of %2 m on the ground; floating: no earth</translation>
    </message>
    <message>
        <source>Terre :</source>
        <translation>Earth:</translation>
    </message>
    <message>
        <source>Fil de terre (m) :</source>
        <translation>Earth lead (m):</translation>
    </message>
    <message>
        <source>Longueur du fil du boîtier aux radiaux, en tout</source>
        <translation>Length of the lead from the case to the radials, in all</translation>
    </message>
    <message>
        <source>Résistance de terre (Ω) :</source>
        <translation>Earth resistance (Ω):</translation>
    </message>
    <message>
        <source>Résistance en série au pied du fil de terre</source>
        <translation>Resistance in series at the foot of the earth lead</translation>
    </message>
    <message>
        <source>Symétrique : la tension de sortie partagée entre les deux fils ; asymétrique : un fil au boîtier</source>
        <translation>Balanced: the output voltage shared between the two wires; unbalanced: one wire on the case</translation>
    </message>
    <message>
        <source>Sortie de la boîte :</source>
        <translation>Tuner output:</translation>
    </message>
    <message>
        <source>descente</source>
        <translation>descent</translation>
    </message>
    <message>
        <source>pente</source>
        <translation>slope</translation>
    </message>
    <message>
        <source>hauteur de la boîte</source>
        <translation>tuner height</translation>
    </message>
    <message>
        <source>azimut</source>
        <translation>azimuth</translation>
    </message>
    <message>
        <source>diamètre des conducteurs</source>
        <translation>conductor diameter</translation>
    </message>
    <message>
        <source>fil de terre</source>
        <translation>earth lead</translation>
    </message>
    <message>
        <source>résistance de terre</source>
        <translation>earth resistance</translation>
    </message>
    <message>
        <source>Le champ « %1 » : %2 est hors des limites.</source>
        <translation>The field &quot;%1&quot;: %2 is out of range.</translation>
    </message>
    <message>
        <source>Le parcours de la ligne vu de côté et de dessus, avec la terre de la boîte</source>
        <translation>The line&apos;s route seen from the side and from above, with the tuner&apos;s earth</translation>
    </message>
    <message>
        <source>--boite aucune : quor accord calcule une boîte ; choisissez-en une.</source>
        <translation>--boite aucune: quor accord computes a tuner; choose one.</translation>
    </message>
    <message>
        <source>La boîte de « Ma station » ne s&apos;accorde pas à %1 MHz : rien n&apos;atteint la ligne.</source>
        <translation>The tuner of &quot;My station&quot; does not match at %1 MHz: nothing reaches the line.</translation>
    </message>
    <message>
        <source>%1 m, %2 kHz</source>
        <translation>%1 m, %2 kHz</translation>
    </message>
    <message>
        <source>Boîte flottante : pas de retour commun où placer une self. Courant de mode commun le plus fort sur la ligne : %1 mA à %2 m du point d&apos;alimentation (%3), contre %4 mA à la boîte.</source>
        <translation>Floating tuner: no common return to put a choke in. Strongest common-mode current on the line: %1 mA at %2 m from the feed point (%3), against %4 mA at the tuner.</translation>
    </message>
    <message>
        <source>Aucune self nécessaire : la part de mode commun reste sous %1 dB sur toutes les bandes.</source>
        <translation>No choke needed: the common-mode share stays below %1 dB on every band.</translation>
    </message>
    <message>
        <source>Aucune self jusqu&apos;à %1 MΩ ne ramène la part sous %2 dB (%3) : revoyez la ligne ou la terre.</source>
        <translation>No choke up to %1 MΩ brings the share below %2 dB (%3): change the line or the earth.</translation>
    </message>
    <message>
        <source>Self nécessaire : au moins %1 Ω, pour %2 ; elle ramène la part sous %3 dB sur toutes les bandes.</source>
        <translation>Choke needed: at least %1 Ω, for %2; it brings the share below %3 dB on every band.</translation>
    </message>
    <message>
        <source>Au-dessus de la part visée (%1 dB)</source>
        <translation>Above the share aimed at (%1 dB)</translation>
    </message>
    <message>
        <source>Puissance de l&apos;émetteur : la ligne reçoit ce que le coaxial, la boîte et le balun de « Ma station » en laissent</source>
        <translation>Transmitter power: the line gets what the coax, the tuner and the balun of &quot;My station&quot; leave of it</translation>
    </message>
    <message>
        <source>Puissance de l&apos;émetteur (W) :</source>
        <translation>Transmitter power (W):</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>%1 – %2 cm</source>
        <translation>%1 – %2 cm</translation>
    </message>
    <message>
        <source>%1, marge %2, bande la plus juste : %3 m</source>
        <translation>%1, margin %2, tightest band: %3 m</translation>
    </message>
    <message>
        <source>%1 : %2 bandes sur %3</source>
        <translation>%1: %2 bands of %3</translation>
    </message>
    <message>
        <source>Antenne par défaut : décrivez la vôtre, sa ligne et sa station dans « Ma station » (bouton « Station… » ou Ctrl+M).</source>
        <translation>Default antenna: describe yours, its line and its station in &quot;My station&quot; (the &quot;Station…&quot; button or Ctrl+M).</translation>
    </message>
    <message>
        <source>Doublet de 2 × %1 m à %2 m de haut%6, fil de %3 mm (%4), %5. L&apos;antenne de « Ma station ».</source>
        <translation>Doublet of 2 × %1 m at %2 m%6, wire of %3 mm (%4), %5. The antenna of &quot;My station&quot;.</translation>
    </message>
    <message>
        <source>NEC-2 refusé (%1)</source>
        <translation>NEC-2 refused (%1)</translation>
    </message>
    <message>
        <source>Boîte d&apos;accord : « %1 » n&apos;est pas une place connue.</source>
        <translation>Tuner: &quot;%1&quot; is not a known place.</translation>
    </message>
    <message>
        <source>Coaxial : « %1 » n&apos;est pas un type connu.</source>
        <translation>Coax: &quot;%1&quot; is not a known type.</translation>
    </message>
    <message>
        <source>%1 « %2 » n&apos;est pas un nombre.</source>
        <translation>%1 &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Boîte à l&apos;émetteur : elle voit la ligne à travers le balun %1:1 et %2 m de coaxial (%3 Ω), et reçoit les %4 W de l&apos;émetteur.</source>
        <translation>Tuner at the transmitter: it sees the line through the %1:1 balun and %2 m of coax (%3 Ω), and gets the transmitter&apos;s %4 W.</translation>
    </message>
    <message>
        <source>Boîte à l&apos;émetteur, sans coaxial : elle voit la ligne à travers le balun %1:1 et reçoit les %2 W de l&apos;émetteur.</source>
        <translation>Tuner at the transmitter, no coax: it sees the line through the %1:1 balun and gets the transmitter&apos;s %2 W.</translation>
    </message>
    <message>
        <source>Boîte au bout de la ligne, derrière le balun %1:1 ; %2 m de coaxial (%3 Ω) la relient à l&apos;émetteur de %4 W.</source>
        <translation>Tuner at the line&apos;s end, behind the %1:1 balun; %2 m of coax (%3 Ω) join it to the %4 W transmitter.</translation>
    </message>
    <message>
        <source>Boîte au bout de la ligne, derrière le balun %1:1 ; l&apos;émetteur de %2 W la touche.</source>
        <translation>Tuner at the line&apos;s end, behind the %1:1 balun; the %2 W transmitter is right beside it.</translation>
    </message>
    <message>
        <source>Sa place, le balun, le coaxial et la puissance sont ceux de « Ma station ».</source>
        <translation>Its place, the balun, the coax and the power are those of &quot;My station&quot;.</translation>
    </message>
    <message>
        <source>« Ma station » utilise un autre modèle de boîte : cette fenêtre calcule la vôtre.</source>
        <translation>&quot;My station&quot; uses another tuner model: this window computes yours.</translation>
    </message>
    <message>
        <source>« Ma station » n&apos;a pas de boîte d&apos;accord (l&apos;accord intégré de l&apos;émetteur) : choisissez-y sa place pour voir la vôtre ici.</source>
        <translation>&quot;My station&quot; has no tuner (the transmitter&apos;s built-in one): choose its place there to see yours here.</translation>
    </message>
    <message>
        <source>%1 W, balun %2:1 (%3 dB).</source>
        <translation>%1 W, balun %2:1 (%3 dB).</translation>
    </message>
    <message>
        <source>Descente : %1 m, elle doit être positive ou nulle.</source>
        <translation>Descent: %1 m, it must be zero or more.</translation>
    </message>
    <message>
        <source>Pente : %1°, elle doit être entre 0 (exclu) et 90° (à la verticale).</source>
        <translation>Slope: %1°, it must lie between 0 (excluded) and 90° (straight down).</translation>
    </message>
    <message>
        <source>Hauteur de la boîte : %1 m, la ligne passerait sous %2 m du sol.</source>
        <translation>Tuner height: %1 m, the line would pass lower than %2 m above the ground.</translation>
    </message>
    <message>
        <source>Azimut : %1°, il doit être entre −180 et 180°.</source>
        <translation>Azimuth: %1°, it must lie between −180 and 180°.</translation>
    </message>
    <message>
        <source>Diamètre des conducteurs : %1 mm, il doit être entre %2 et %3 mm.</source>
        <translation>Conductor diameter: %1 mm, it must lie between %2 and %3 mm.</translation>
    </message>
    <message>
        <source>Résistance de terre : %1 Ω, elle doit être entre 0 et %2 Ω.</source>
        <translation>Earth resistance: %1 Ω, it must lie between 0 and %2 Ω.</translation>
    </message>
    <message>
        <source>Fil de terre : %1 m, il doit être entre 0 (exclu) et %2 m.</source>
        <translation>Earth lead: %1 m, it must lie between 0 (excluded) and %2 m.</translation>
    </message>
    <message>
        <source>Hauteur de la boîte : %1 m, au-dessus du point d&apos;alimentation à %2 m ; la ligne descend vers elle.</source>
        <translation>Tuner height: %1 m, above the feed point at %2 m; the line runs down to the tuner.</translation>
    </message>
    <message>
        <source>Descente : %1 m depuis le point d&apos;alimentation à %2 m, la ligne passerait sous la boîte d&apos;accord à %3 m.</source>
        <translation>Descent: %1 m from the feed point at %2 m, the line would pass below the tuner at %3 m.</translation>
    </message>
    <message>
        <source>Longueur de la ligne : %1 m n&apos;atteignent pas la boîte à %5 m en descendant de %2 m puis à %3° ; il en faudrait %4 m (ou une boîte plus haute).</source>
        <translation>Line length: %1 m do not reach the tuner at %5 m going down %2 m then at %3°; it takes %4 m (or a higher tuner).</translation>
    </message>
    <message>
        <source>Fil de terre : %1 m ne descend pas de la boîte à %2 m jusqu&apos;aux radiaux à 5 cm du sol.</source>
        <translation>Earth lead: %1 m does not reach down from the tuner at %2 m to the radials 5 cm above the ground.</translation>
    </message>
    <message>
        <source>port série de l&apos;analyseur : son nom (ttyACM0) ou son chemin (/dev/ttyACM0)</source>
        <translation>the analyser&apos;s serial port: its name (ttyACM0) or its path (/dev/ttyACM0)</translation>
    </message>
    <message>
        <source>nombre de points (101), répartis par l&apos;analyseur</source>
        <translation>number of points (101), spaced by the analyser</translation>
    </message>
    <message>
        <source>fichier à écrire, entier ou pas du tout (sinon la sortie standard)</source>
        <translation>file to write, whole or not at all (else the standard output)</translation>
    </message>
    <message>
        <source>les ports série, ceux d&apos;un NanoVNA d&apos;abord</source>
        <translation>the serial ports, a NanoVNA&apos;s first</translation>
    </message>
    <message>
        <source>Lit un balayage de S11 sur un NanoVNA branché en USB (shell texte), en CSV (--format csv) ou en fichier Touchstone (--format s1p, ou --sortie FICHIER.s1p). Code de sortie 3 quand l&apos;analyseur fait défaut.</source>
        <translation>Reads an S11 sweep from a NanoVNA plugged in over USB (text shell), as CSV (--format csv) or as a Touchstone file (--format s1p, or --sortie FILE.s1p). Exit code 3 when the analyser fails.</translation>
    </message>
    <message>
        <source>Aucun port série ; branchez l&apos;analyseur, ou donnez le chemin de son port à --port.</source>
        <translation>No serial port; plug the analyser in, or give its port&apos;s path to --port.</translation>
    </message>
    <message>
        <source>--%1 : donnez-le.</source>
        <translation>--%1: give it.</translation>
    </message>
    <message>
        <source>--format : choisissez csv ou s1p.</source>
        <translation>--format: choose csv or s1p.</translation>
    </message>
    <message>
        <source>--de et --a : une plage en kHz, la première fréquence positive, la dernière plus haute.</source>
        <translation>--de and --a: a range in kHz, the first frequency positive, the last one higher.</translation>
    </message>
    <message>
        <source>--points : un nombre entier de %1 à %2.</source>
        <translation>--points: a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1 points lus sur %2 (%3, version %4), écrits dans %5.</source>
        <translation>%1 points read on %2 (%3, version %4), written to %5.</translation>
    </message>
    <message>
        <source>La mesure montrée ne vient pas de l&apos;analyseur : son fichier est déjà là.</source>
        <translation>The measurement shown does not come from the analyser: its file is already there.</translation>
    </message>
    <message>
        <source>%1, version %2, sur %3</source>
        <translation>%1, version %2, on %3</translation>
    </message>
    <message>
        <source>Lire l&apos;analyseur…</source>
        <translation>Read the analyser…</translation>
    </message>
    <message>
        <source>Un NanoVNA branché en USB : le balayage lu va à côté du modèle</source>
        <translation>A NanoVNA plugged in over USB: the sweep read goes beside the model</translation>
    </message>
    <message>
        <source>Enregistrer la mesure…</source>
        <translation>Save the measurement…</translation>
    </message>
    <message>
        <source>Le balayage lu sur l&apos;analyseur, en fichier Touchstone</source>
        <translation>The sweep read from the analyser, as a Touchstone file</translation>
    </message>
    <message>
        <source>Enregistrer la mesure</source>
        <translation>Save the measurement</translation>
    </message>
    <message>
        <source>Lire l&apos;analyseur</source>
        <translation>Read the analyser</translation>
    </message>
    <message>
        <source>Le port série de l&apos;analyseur : un NanoVNA branché est en tête ; on peut aussi taper le chemin d&apos;un port (/dev/ttyACM0).</source>
        <translation>The analyser&apos;s serial port: a NanoVNA plugged in comes first; a port&apos;s path can also be typed (/dev/ttyACM0).</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Les bandes cochées</source>
        <translation>The ticked bands</translation>
    </message>
    <message>
        <source>Plage :</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Répartis par l&apos;analyseur ; au-delà de ce qu&apos;il tient, il est lu en plusieurs fois.</source>
        <translation>Spaced by the analyser; beyond what it holds, it is read in several pieces.</translation>
    </message>
    <message>
        <source>Points :</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Étalonnez l&apos;analyseur dans son propre menu, au plan où vous mesurez (le bout de la ligne, ou le point d&apos;alimentation), avant de lire.</source>
        <translation>Calibrate the analyser in its own menu, at the plane you measure (the end of the line, or the feed point), before reading.</translation>
    </message>
    <message>
        <source>Lire</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Lecture annulée ; l&apos;analyseur reprend son propre balayage.</source>
        <translation>Reading cancelled; the analyser goes back to its own sweep.</translation>
    </message>
    <message>
        <source>La plage : deux fréquences en kHz, la seconde plus haute.</source>
        <translation>The range: two frequencies in kHz, the second one higher.</translation>
    </message>
    <message>
        <source>Points : un nombre entier de %1 à %2.</source>
        <translation>Points: a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Lecture de %1 points sur %2…</source>
        <translation>Reading %1 points on %2…</translation>
    </message>
    <message>
        <source>%1 points lus sur %2.</source>
        <translation>%1 points read on %2.</translation>
    </message>
    <message>
        <source>ce port n&apos;existe pas ; l&apos;analyseur est-il branché ?</source>
        <translation>this port does not exist; is the analyser plugged in?</translation>
    </message>
    <message>
        <source>accès refusé, ou port déjà ouvert par un autre programme (sous Linux, le groupe « dialout » donne l&apos;accès aux ports série).</source>
        <translation>access denied, or the port is already open in another program (on Linux, the &quot;dialout&quot; group gives access to serial ports).</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir le port (%1).</source>
        <translation>cannot open the port (%1).</translation>
    </message>
    <message>
        <source>Analyseur sur %1 : %2</source>
        <translation>Analyser on %1: %2</translation>
    </message>
    <message>
        <source>l&apos;envoi a échoué (%1) ; l&apos;analyseur a-t-il été débranché ?</source>
        <translation>sending failed (%1); was the analyser unplugged?</translation>
    </message>
    <message>
        <source>Lecture annulée.</source>
        <translation>Reading cancelled.</translation>
    </message>
    <message>
        <source>le port s&apos;est fermé pendant la lecture (%1) ; l&apos;analyseur a-t-il été débranché ?</source>
        <translation>the port closed during the reading (%1); was the analyser unplugged?</translation>
    </message>
    <message>
        <source>ce qu&apos;il envoie n&apos;est pas l&apos;invite d&apos;un NanoVNA (« %1 »).</source>
        <translation>what it sends is not a NanoVNA&apos;s prompt (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s ; est-ce bien le port d&apos;un NanoVNA, allumé ?</source>
        <translation>no answer in %1 s; is this the port of a NanoVNA, switched on?</translation>
    </message>
    <message>
        <source>ce qu&apos;il répond n&apos;est pas l&apos;invite « ch&gt; » d&apos;un NanoVNA (« %1 »).</source>
        <translation>what it answers is not a NanoVNA&apos;s &quot;ch&gt;&quot; prompt (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>l&apos;analyseur s&apos;est tu au milieu de sa réponse à « %1 » ; débranché ?</source>
        <translation>the analyser fell silent in the middle of its answer to &quot;%1&quot;; unplugged?</translation>
    </message>
    <message>
        <source>pas d&apos;écho de « %1 » en %2 s : ce n&apos;est pas le shell d&apos;un NanoVNA.</source>
        <translation>no echo of &quot;%1&quot; in %2 s: this is not a NanoVNA&apos;s shell.</translation>
    </message>
    <message>
        <source>sa réponse à « sweep » n&apos;est pas « début fin points » (« %1 ») ; ce n&apos;est pas un NanoVNA à shell texte.</source>
        <translation>its answer to &quot;sweep&quot; is not &quot;start stop points&quot; (&quot;%1&quot;); this is not a NanoVNA with a text shell.</translation>
    </message>
    <message>
        <source>réponse illisible à « %1 », point %2 : « %3 » au lieu de « fréquence S11re S11im ».</source>
        <translation>unreadable answer to &quot;%1&quot;, point %2: &quot;%3&quot; instead of &quot;frequency S11re S11im&quot;.</translation>
    </message>
    <message>
        <source>il dit tenir %1 points mais en refuse %2.</source>
        <translation>it says it holds %1 points but refuses %2.</translation>
    </message>
    <message>
        <source>réponse coupée à « %1 » : %2 points reçus sur %3.</source>
        <translation>answer to &quot;%1&quot; cut short: %2 points received out of %3.</translation>
    </message>
    <message>
        <source>Analyseur sur %1 : une lecture précédente tient encore le port.</source>
        <translation>Analyser on %1: an earlier reading still holds the port.</translation>
    </message>
    <message>
        <source>La plage de fréquences doit aller d&apos;une fréquence positive à une plus haute.</source>
        <translation>The frequency range must go from a positive frequency to a higher one.</translation>
    </message>
    <message>
        <source>De %1 à %2 points.</source>
        <translation>From %1 to %2 points.</translation>
    </message>
    <message>
        <source>%1 points demandent une plage d&apos;au moins %2 Hz.</source>
        <translation>%1 points need a range of at least %2 Hz.</translation>
    </message>
    <message>
        <source>Aucun port choisi : branchez l&apos;analyseur, ou tapez le nom de son port.</source>
        <translation>No port chosen: plug the analyser in, or type its port&apos;s name.</translation>
    </message>
    <message>
        <source>%1 à %2 kHz</source>
        <translation>%1 to %2 kHz</translation>
    </message>
    <message>
        <source>aucune, ou sans limites connues</source>
        <translation>none, or without known edges</translation>
    </message>
    <message>
        <source>Fil de terre et radiaux (fil de terre, azimut) : ils passent à %1 m du fil de l&apos;antenne ; ils doivent en rester à au moins %2 m.</source>
        <translation>Earth lead and radials (earth lead, azimuth): they pass %1 m from the antenna wire; they must stay at least %2 m away.</translation>
    </message>
    <message>
        <source>balun %1:1 (boîte à l&apos;émetteur)</source>
        <translation>balun %1:1 (tuner at the transmitter)</translation>
    </message>
    <message>
        <source>Enregistrer les modifications du projet « %1 » ?</source>
        <translation>Save the changes to the project &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>balun %1:1 (sans boîte)</source>
        <translation>balun %1:1 (no tuner)</translation>
    </message>
    <message>
        <source>mode commun, sortie asymétrique : le conducteur venant de la branche 1 (gauche) ou 2 est sur la borne chaude, l&apos;autre sur le boîtier (1)</source>
        <translation>common mode, unbalanced output: the conductor from branch 1 (left) or 2 is on the hot terminal, the other on the case (1)</translation>
    </message>
    <message>
        <source>--fil-chaud : « %1 » : choisissez 1 ou 2.</source>
        <translation>--fil-chaud: “%1”: choose 1 or 2.</translation>
    </message>
    <message>
        <source>Self (self) : une boîte flottante n&apos;a pas de retour commun où la placer ; choisissez « aucune », ou une terre à radiaux dans « Ma station ».</source>
        <translation>Choke (self): a floating tuner has no common return to put it in; choose “none”, or an earth with radials in “My station”.</translation>
    </message>
    <message>
        <source>celui de la branche 1</source>
        <translation>the one from branch 1</translation>
    </message>
    <message>
        <source>celui de la branche 2</source>
        <translation>the one from branch 2</translation>
    </message>
    <message>
        <source>Sortie asymétrique : le conducteur de la ligne venant de cette branche du doublet (1 : la gauche) est sur la borne chaude, l&apos;autre sur le boîtier</source>
        <translation>Unbalanced output: the line&apos;s conductor from this branch of the doublet (1: the left one) is on the hot terminal, the other on the case</translation>
    </message>
    <message>
        <source>Fil sur la borne chaude :</source>
        <translation>Wire on the hot terminal:</translation>
    </message>
    <message>
        <source>--deck : impossible d&apos;écrire %1.</source>
        <translation>--deck: cannot write %1.</translation>
    </message>
    <message>
        <source>écrit aussi le fichier NEC-2 de la station à chaque point, la self en carte LD : FICHIER-3650kHz.nec pour FICHIER.nec à 3650 kHz</source>
        <translation>also writes the station&apos;s NEC-2 file at each point, the choke as an LD card: FILE-3650kHz.nec for FILE.nec at 3650 kHz</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>Enregistrer le fichier NEC-2</source>
        <translation>Save the NEC-2 file</translation>
    </message>
    <message>
        <source>station-%1kHz.nec</source>
        <translation>station-%1kHz.nec</translation>
    </message>
    <message>
        <source>NEC-2 (*.nec)</source>
        <translation>NEC-2 (*.nec)</translation>
    </message>
    <message>
        <source>Enregistrer le fichier NEC-2…</source>
        <translation>Save the NEC-2 file…</translation>
    </message>
    <message>
        <source>Utilisation : quor [--help | --version]
              quor impedances [options]   (quor impedances --help)
              quor lignes [options]       (quor lignes --help)
              quor diagrammes [options]   (quor diagrammes --help)
              quor trajets --de LIEU --vers LIEUX [options]   (quor trajets --help)
              quor accord [options]       (quor accord --help)
              quor trace --png FICHIER [options]   (quor trace --help)
              quor mesure FICHIER.s1p [options]   (quor mesure --help)
              quor sans-boite [options]   (quor sans-boite --help)
              quor bilan [options]        (quor bilan --help)
              quor mode-commun [options]  (quor mode-commun --help)
              quor nec --frequence KHZ [options]   (quor nec --help)
              quor balayage --de KHZ --a KHZ --pas KHZ [options]   (quor balayage --help)
              quor vna --port PORT --de KHZ --a KHZ [options]   (quor vna --help)
              quor projet --enregistrer FICHIER [options]   (quor projet --help)
              quor station [--projet FICHIER]   (quor station --help)
Sans argument, quor ouvre sa fenêtre dans le dossier courant.
--langue fr|en choisit la langue (sinon celle du système).
</source>
        <translation>Usage: quor [--help | --version]
       quor impedances [options]   (quor impedances --help)
       quor lignes [options]       (quor lignes --help)
       quor diagrammes [options]   (quor diagrammes --help)
       quor trajets --de PLACE --vers PLACES [options]   (quor trajets --help)
       quor accord [options]       (quor accord --help)
       quor trace --png FILE [options]   (quor trace --help)
       quor mesure FILE.s1p [options]   (quor mesure --help)
       quor sans-boite [options]   (quor sans-boite --help)
       quor bilan [options]        (quor bilan --help)
       quor mode-commun [options]  (quor mode-commun --help)
       quor nec --frequence KHZ [options]   (quor nec --help)
       quor balayage --de KHZ --a KHZ --pas KHZ [options]   (quor balayage --help)
       quor vna --port PORT --de KHZ --a KHZ [options]   (quor vna --help)
       quor projet --enregistrer FILE [options]   (quor projet --help)
       quor station [--projet FILE]   (quor station --help)
Without arguments, quor opens its window in the current folder.
--langue fr|en chooses the language (otherwise the system&apos;s).
</translation>
    </message>
    <message>
        <source>--vers : « %1 » n&apos;est ni un localisateur (JN18, JN18du), ni une latitude et une longitude (48.85,2.35), ni une région (quor trajets --regions).</source>
        <translation>--vers: “%1” is neither a locator (JN18, JN18du), nor a latitude and longitude (48.85,2.35), nor a region (quor trajets --regions).</translation>
    </message>
    <message>
        <source>la station : localisateur ou latitude,longitude en degrés</source>
        <translation>the station: locator or latitude,longitude in degrees</translation>
    </message>
    <message>
        <source>les cibles, séparées par des virgules : localisateurs, latitude,longitude ou régions</source>
        <translation>the targets, separated by commas: locators, latitude,longitude or regions</translation>
    </message>
    <message>
        <source>direction du bout de la branche 1, en degrés depuis le nord (0)</source>
        <translation>direction of the end of branch 1, in degrees from north (0)</translation>
    </message>
    <message>
        <source>hauteur basse du miroir de la couche F, en km (250)</source>
        <translation>low height of the F layer&apos;s mirror, in km (250)</translation>
    </message>
    <message>
        <source>hauteur haute du miroir de la couche F, en km (400)</source>
        <translation>high height of the F layer&apos;s mirror, in km (400)</translation>
    </message>
    <message>
        <source>par le grand arc (le chemin long)</source>
        <translation>by the long path (the greater arc)</translation>
    </message>
    <message>
        <source>liste les régions connues et s&apos;arrête</source>
        <translation>lists the known regions and stops</translation>
    </message>
    <message>
        <source>Angles de départ des trajets vers des cibles, et gain du doublet calculé avec NEC-2 à ces angles, bande par bande.</source>
        <translation>Take-off angles of the paths to targets, and the doublet&apos;s gain computed with NEC-2 at those angles, band by band.</translation>
    </message>
    <message>
        <source>--de : donnez le lieu de la station (localisateur ou latitude,longitude).</source>
        <translation>--de: give the station&apos;s place (locator or latitude,longitude).</translation>
    </message>
    <message>
        <source>--vers : donnez au moins une cible.</source>
        <translation>--vers: give at least one target.</translation>
    </message>
    <message>
        <source>--orientation : de −360 à 360 degrés.</source>
        <translation>--orientation: from −360 to 360 degrees.</translation>
    </message>
    <message>
        <source>--%1 : de %2 à %3 km.</source>
        <translation>--%1: from %2 to %3 km.</translation>
    </message>
    <message>
        <source>--couche-basse : %1 km dépasse --couche-haute (%2 km).</source>
        <translation>--couche-basse: %1 km is above --couche-haute (%2 km).</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est ni un localisateur de 4 ou 6 caractères (JN18, JN18du), ni une latitude et une longitude en degrés (48.85,2.35 ; latitude de −90 à 90, longitude de −180 à 180).</source>
        <translation>“%1” is neither a locator of 4 or 6 characters (JN18, JN18du), nor a latitude and longitude in degrees (48.85,2.35; latitude from −90 to 90, longitude from −180 to 180).</translation>
    </message>
    <message>
        <source>La cible est à moins de %1 km de la station : pas de trajet.</source>
        <translation>The target is less than %1 km from the station: no path.</translation>
    </message>
    <message>
        <source>La hauteur de la couche F doit être comprise entre %1 et %2 km.</source>
        <translation>The F layer&apos;s height must be between %1 and %2 km.</translation>
    </message>
    <message>
        <source>La hauteur basse de la couche F (%1 km) dépasse la haute (%2 km).</source>
        <translation>The F layer&apos;s low height (%1 km) is above the high one (%2 km).</translation>
    </message>
    <message>
        <source>États-Unis, côte est</source>
        <translation>United States, east coast</translation>
    </message>
    <message>
        <source>États-Unis, centre</source>
        <translation>United States, centre</translation>
    </message>
    <message>
        <source>États-Unis, côte ouest</source>
        <translation>United States, west coast</translation>
    </message>
    <message>
        <source>Alaska</source>
        <translation>Alaska</translation>
    </message>
    <message>
        <source>Hawaï</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Canada, est</source>
        <translation>Canada, east</translation>
    </message>
    <message>
        <source>Canada, ouest</source>
        <translation>Canada, west</translation>
    </message>
    <message>
        <source>Saint-Pierre-et-Miquelon</source>
        <translation>Saint Pierre and Miquelon</translation>
    </message>
    <message>
        <source>Mexique</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Caraïbes</source>
        <translation>Caribbean</translation>
    </message>
    <message>
        <source>Martinique et Guadeloupe</source>
        <translation>Martinique and Guadeloupe</translation>
    </message>
    <message>
        <source>Guyane</source>
        <translation>French Guiana</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Brésil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Pérou</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Argentine</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Chili</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Antarctique (péninsule)</source>
        <translation>Antarctica (peninsula)</translation>
    </message>
    <message>
        <source>Groenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Islande</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Açores</source>
        <translation>Azores</translation>
    </message>
    <message>
        <source>Canaries</source>
        <translation>Canary Islands</translation>
    </message>
    <message>
        <source>Royaume-Uni</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>Scandinavie</source>
        <translation>Scandinavia</translation>
    </message>
    <message>
        <source>Europe de l&apos;Est</source>
        <translation>Eastern Europe</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Russie d&apos;Europe</source>
        <translation>European Russia</translation>
    </message>
    <message>
        <source>Sibérie</source>
        <translation>Siberia</translation>
    </message>
    <message>
        <source>Extrême-Orient russe</source>
        <translation>Russian Far East</translation>
    </message>
    <message>
        <source>Turquie</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>Israël</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Golfe Persique</source>
        <translation>Persian Gulf</translation>
    </message>
    <message>
        <source>Maroc</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <source>Égypte</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Ouest</source>
        <translation>West Africa</translation>
    </message>
    <message>
        <source>Afrique centrale</source>
        <translation>Central Africa</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Est</source>
        <translation>East Africa</translation>
    </message>
    <message>
        <source>Afrique du Sud</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>La Réunion et Madagascar</source>
        <translation>Réunion and Madagascar</translation>
    </message>
    <message>
        <source>Inde</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Chine</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Corée du Sud</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>Taïwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Asie du Sud-Est</source>
        <translation>Southeast Asia</translation>
    </message>
    <message>
        <source>Indonésie</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Australie, est</source>
        <translation>Australia, east</translation>
    </message>
    <message>
        <source>Australie, ouest</source>
        <translation>Australia, west</translation>
    </message>
    <message>
        <source>Nouvelle-Zélande</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Nouvelle-Calédonie</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Polynésie française</source>
        <translation>French Polynesia</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>orientation</translation>
    </message>
    <message>
        <source>L&apos;orientation va de 0 à 360°.</source>
        <translation>The orientation goes from 0 to 360°.</translation>
    </message>
    <message>
        <source>Orientation (°) :</source>
        <translation>Orientation (°):</translation>
    </message>
    <message>
        <source>Direction du bout de la branche 1 (le bout gauche), en degrés depuis le nord dans le sens horaire : l&apos;axe du doublet (d&apos;un V, la ligne entre ses bouts)</source>
        <translation>Direction of the end of branch 1 (the left end), in degrees clockwise from north: the doublet&apos;s axis (for a V, the line between its ends)</translation>
    </message>
    <message>
        <source>Lieu :</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Lieu de la station : localisateur de 4 ou 6 caractères (JN18du) ou latitude et longitude en degrés (48.85;2.35) ; vide : non dit</source>
        <translation>The station&apos;s place: locator of 4 or 6 characters (JN18du) or latitude and longitude in degrees (48.85;2.35); empty: not said</translation>
    </message>
    <message>
        <source>Le fichier NEC-2 de toute la station au point choisi dans le tableau, la self en carte LD, pour l&apos;ouvrir dans un autre programme NEC-2</source>
        <translation>The NEC-2 file of the whole station at the point chosen in the table, the choke as an LD card, to open in another NEC-2 program</translation>
    </message>
    <message>
        <source>Courant de mode commun sur la ligne : toute la station (antenne, ligne en deux fils, boîte, terre) calculée avec NEC-2, à chaque bord et référence des bandes. Colonne nec : exact, sol_approche (Z_C de la ligne sur le sol approché), impossible (rien de calculé), instable (NEC-2 ne se stabilise pas pour la station : rien de montré).</source>
        <translation>Common-mode current on the ladder line: the whole station (antenna, line as two wires, tuner, earth) computed with NEC-2, at each band edge and reference. Column nec: exact, sol_approche (the line&apos;s Z_C over the approximate ground), impossible (nothing computed), instable (NEC-2 does not settle for the station: nothing shown).</translation>
    </message>
    <message>
        <source>NEC-2 ne se stabilise pas pour la station à %1 kHz : sur le sol approché, puis avec des segments deux fois plus courts, elle donne une autre impédance (plus de %2 % d&apos;écart) ; rien n&apos;est montré à ce point.</source>
        <translation>NEC-2 does not settle for the station at %1 kHz: over the approximate ground, then with segments half as long, it gives another impedance (more than %2 % apart); nothing is shown at this point.</translation>
    </message>
    <message>
        <source>toute la station (la ligne le long de son trajet, la boîte, la terre) contre l&apos;antenne seule : une ligne par bande, l&apos;écart dans le lobe principal et dans le creux le plus profond, la part rayonnée</source>
        <translation>the whole station (the line along its route, the tuner, the earth) against the antenna alone: one row per band, the difference in the main lobe and in the deepest null, the share radiated</translation>
    </message>
    <message>
        <source>avec --avec-ligne : self de mode commun dans le retour commun de la boîte, R, R+jX ou R-jX en Ω (0)</source>
        <translation>with --avec-ligne: common-mode choke in the tuner&apos;s common return, R, R+jX or R-jX in Ω (0)</translation>
    </message>
    <message>
        <source>NEC-2 n&apos;a pas rendu le diagramme de la station à %1 MHz.</source>
        <translation>NEC-2 did not give the station&apos;s pattern at %1 MHz.</translation>
    </message>
    <message>
        <source>Calcul NEC-2 de ce que la ligne et la terre prennent à l&apos;antenne (%1 bandes)…</source>
        <translation>NEC-2 computing what the line and the earth take from the antenna (%1 bands)…</translation>
    </message>
    <message>
        <source>Rayonné : %1 % par l&apos;antenne seule, %2 % par toute la station</source>
        <translation>Radiated: %1 % by the antenna alone, %2 % by the whole station</translation>
    </message>
    <message>
        <source>En cours de calcul</source>
        <translation>Being computed</translation>
    </message>
    <message>
        <source>Pris par ligne et terre (W)</source>
        <translation>Taken by line and earth (W)</translation>
    </message>
    <message>
        <source>À la référence de chaque bande, ce que la ligne et la terre prennent à l&apos;antenne : ce que l&apos;antenne seule rayonnerait de la puissance de la ligne, moins ce que rayonne toute la station, ligne comprise (diagrammes NEC-2, avec la self choisie)</source>
        <translation>At each band&apos;s reference, what the line and the earth take from the antenna: what the antenna alone would radiate of the line&apos;s power, less what the whole station radiates, line included (NEC-2 patterns, with the chosen choke)</translation>
    </message>
    <message>
        <source>Avec la ligne de %1 m le long de son trajet, la boîte d&apos;accord et sa terre ; self de mode commun : %2 (celle de la fenêtre « Courant de mode commun »).</source>
        <translation>With the %1 m line along its route, the tuner and its earth; common-mode choke: %2 (the one of the “Common-mode current” window).</translation>
    </message>
    <message>
        <source>Trait plein : toute la station ; tirets : l&apos;antenne seule. Lobe principal de l&apos;antenne seule (vers %1°, %2° d&apos;élévation) : %3 dBi avec la ligne et la terre, %4 dB. Son creux le plus profond (vers %5°, %6°) : %7 dBi, %8 dB. Rayonné : %9 % de la puissance fournie, %10 % par l&apos;antenne seule.</source>
        <translation>Solid: the whole station; dashed: the antenna alone. The antenna alone&apos;s main lobe (towards %1°, %2° elevation): %3 dBi with the line and the earth, %4 dB. Its deepest null (towards %5°, %6°): %7 dBi, %8 dB. Radiated: %9 % of the power fed, %10 % by the antenna alone.</translation>
    </message>
    <message>
        <source>antenne seule</source>
        <translation>antenna alone</translation>
    </message>
    <message>
        <source>avec la ligne et la terre</source>
        <translation>with the line and the earth</translation>
    </message>
    <message>
        <source>Avec la ligne et la terre : toute la station, la ligne le long de son trajet rayonnant ce que son courant de mode commun rayonne, la self de la fenêtre « Courant de mode commun »</source>
        <translation>With the line and the earth: the whole station, the line along its route radiating what its common-mode current radiates, with the choke of the “Common-mode current” window</translation>
    </message>
    <message>
        <source>Calcul NEC-2 des diagrammes de toute la station en cours (%1 bandes)…</source>
        <translation>NEC-2 computing the whole station&apos;s patterns (%1 bands)…</translation>
    </message>
    <message>
        <source>Trajets…</source>
        <translation>Paths…</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>élévation ; gain en dBi</source>
        <translation>elevation; gain in dBi</translation>
    </message>
    <message>
        <source>Cochez au moins une cible dans la liste.</source>
        <translation>Tick at least one target in the list.</translation>
    </message>
    <message>
        <source>aucun mode</source>
        <translation>no mode</translation>
    </message>
    <message>
        <source>%1° : %2 dBi</source>
        <translation>%1°: %2 dBi</translation>
    </message>
    <message>
        <source>%1 m : azimut à %2° d&apos;élévation (meilleur mode vers %3), nord en haut</source>
        <translation>%1 m: azimuth at %2° elevation (best mode towards %3), north up</translation>
    </message>
    <message>
        <source>%1 m vers %2 (%3°) : gain selon l&apos;élévation, modes en couleur</source>
        <translation>%1 m towards %2 (%3°): gain against elevation, modes in colour</translation>
    </message>
    <message>
        <source>Réglages des trajets en partie illisibles (%1) : valeurs par défaut pour ceux-là.</source>
        <translation>Paths settings partly unreadable (%1): defaults for those.</translation>
    </message>
    <message>
        <source>Réglages des trajets illisibles (%1 : %2) : valeurs par défaut.</source>
        <translation>Paths settings unreadable (%1: %2): defaults.</translation>
    </message>
    <message>
        <source>Réglages des trajets trop longs (%1) : valeurs par défaut.</source>
        <translation>Paths settings too long (%1): defaults.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire les réglages des trajets %1 : %2</source>
        <translation>Cannot write the paths settings %1: %2</translation>
    </message>
    <message>
        <source>Trajets</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Gain min</source>
        <translation>Min gain</translation>
    </message>
    <message>
        <source>Gain moyen</source>
        <translation>Mean gain</translation>
    </message>
    <message>
        <source>Meilleur angle</source>
        <translation>Best angle</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Azimut de départ depuis le nord, sens horaire</source>
        <translation>Bearing to leave in, from north, clockwise</translation>
    </message>
    <message>
        <source>Angles de départ du mode : miroir à la hauteur basse, puis à la haute</source>
        <translation>The mode&apos;s take-off angles: mirror at the low height, then at the high one</translation>
    </message>
    <message>
        <source>Gain moyen du meilleur mode de la bande vers la cible</source>
        <translation>Mean gain of the band&apos;s best mode towards the target</translation>
    </message>
    <message>
        <source>Exporter en CSV…</source>
        <translation>Export as CSV…</translation>
    </message>
    <message>
        <source>Exporter les trajets</source>
        <translation>Export the paths</translation>
    </message>
    <message>
        <source>trajets.csv</source>
        <translation>paths.csv</translation>
    </message>
    <message>
        <source>Cibles affichées :</source>
        <translation>Targets shown:</translation>
    </message>
    <message>
        <source>Le nom de la cible à ajouter</source>
        <translation>The name of the target to add</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Son lieu : localisateur (FN31pr) ou latitude et longitude en degrés (41.7;-72.7)</source>
        <translation>Its place: locator (FN31pr) or latitude and longitude in degrees (41.7;-72.7)</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Retire la cible choisie parmi les vôtres</source>
        <translation>Removes the chosen target among your own</translation>
    </message>
    <message>
        <source>Couche F basse (km) :</source>
        <translation>Low F layer (km):</translation>
    </message>
    <message>
        <source>Hauteur basse du miroir de la couche F, de 150 à 600 km (250)</source>
        <translation>Low height of the F layer&apos;s mirror, 150 to 600 km (250)</translation>
    </message>
    <message>
        <source>Couche F haute (km) :</source>
        <translation>High F layer (km):</translation>
    </message>
    <message>
        <source>Hauteur haute du miroir de la couche F, de 150 à 600 km (400)</source>
        <translation>High height of the F layer&apos;s mirror, 150 to 600 km (400)</translation>
    </message>
    <message>
        <source>Chemin long</source>
        <translation>Long path</translation>
    </message>
    <message>
        <source>Par le grand arc : le reste du cercle, départ à l&apos;opposé</source>
        <translation>By the long arc: the rest of the circle, leaving the opposite way</translation>
    </message>
    <message>
        <source>couche F basse</source>
        <translation>low F layer</translation>
    </message>
    <message>
        <source>couche F haute</source>
        <translation>high F layer</translation>
    </message>
    <message>
        <source>La %1 va de %2 à %3 km.</source>
        <translation>The %1 goes from %2 to %3 km.</translation>
    </message>
    <message>
        <source>La couche F basse (%1 km) dépasse la haute (%2 km).</source>
        <translation>The low F layer (%1 km) is above the high one (%2 km).</translation>
    </message>
    <message>
        <source>Donnez un nom à la cible (sans « | »).</source>
        <translation>Give the target a name (without “|”).</translation>
    </message>
    <message>
        <source>Une cible s&apos;appelle déjà « %1 ».</source>
        <translation>A target is already called “%1”.</translation>
    </message>
    <message>
        <source>Remplissez « Lieu » dans « Ma station » (bouton « Station… » en haut) : les trajets partent de là.</source>
        <translation>Fill in “Place” in “My station” (the “Station…” button at the top): the paths start there.</translation>
    </message>
    <message>
        <source>Le lieu de la station n&apos;est pas donné. %1</source>
        <translation>The station&apos;s place is not given. %1</translation>
    </message>
    <message>
        <source>Le lieu de la station manque.</source>
        <translation>The station&apos;s place is missing.</translation>
    </message>
    <message>
        <source>Le lieu de la station ne se lit pas.</source>
        <translation>The station&apos;s place does not read.</translation>
    </message>
    <message>
        <source>Station en %1, branche 1 du doublet vers %2° depuis le nord.</source>
        <translation>Station at %1, the doublet&apos;s branch 1 towards %2° from north.</translation>
    </message>
    <message>
        <source>Antenne seule : %1</source>
        <translation>Antenna alone: %1</translation>
    </message>
</context>
</TS>
