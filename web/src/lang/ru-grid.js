// Russian: the names the church year's grids print in a day's cell, short
// enough that each word stays whole in a printed cell. They are the
// Russian Church's own names of the feasts as its calendars list them
// ("Православный церковный календарь", Издательство Московской
// Патриархии; lukianpovorotov.ru/f_prav/prazdniki_v_2015.html lists the
// feasts so: "Вход Господень в Иерусалим", "Вознесение Господне", "День
// Святой Троицы", "Сретение Господне", "Воздвижение Креста Господня"), with
// what ru.js adds in parentheses dropped and "Пресвятой" left out as wall
// calendars print it ("Успение Богородицы"). No table of a grid's short
// forms was found published; where a name stays too long the common
// abbreviations stand: "род." (родительская), "воскр." (воскресенье),
// "помин." (поминовение).
export const gridNames = {
  publicanAndPharisee: 'О мытаре и фарисее',
  meatfareSunday: 'О Страшном суде',
  cheesefareSunday: 'Прощеное воскр.',
  cleanMonday: 'Начало Великого поста',
  lazarusSaturday: 'Лазарева суббота',
  palmSunday: 'Вход Господень в Иерусалим',
  holyFriday: 'Великая Пятница',
  thomasSunday: 'Антипасха',
  midPentecost: 'Преполовение',
  ascension: 'Вознесение Господне',
  pentecost: 'День Св. Троицы',
  allSaints: 'Всех святых',
  pascha: 'Пасха',
  prodigalSon: 'О блудном сыне',
  meatfareSaturday: 'Вселенская род. суббота',
  orthodoxySunday: 'Торжество Православия',
  holyThursday: 'Великий Четверг',
  holySaturday: 'Великая Суббота',
  radonitsa: 'Радоница',
  departedMonday: 'Помин. усопших',
  myrrhbearers: 'Жен-мироносиц',
  leaveTakingOfPascha: 'Отдание Пасхи',
  trinitySaturday: 'Троицкая род. суббота',
  circumcision: 'Обрезание Господне',
  theophany: 'Крещение Господне',
  meeting: 'Сретение Господне',
  annunciation: 'Благовещение',
  nativityOfTheForerunner: 'Рождество Предтечи',
  peterAndPaul: 'Петра и Павла',
  transfiguration: 'Преображение',
  dormition: 'Успение Богородицы',
  beheading: 'Усекновение главы Предтечи',
  nativityOfTheTheotokos: 'Рождество Богородицы',
  exaltation: 'Воздвижение Креста',
  protection: 'Покров Богородицы',
  entry: 'Введение во храм',
  nativity: 'Рождество Христово',
};
