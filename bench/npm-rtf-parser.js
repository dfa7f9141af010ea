// Times the npm package rtf-parser on one file: node npm-rtf-parser.js FILE.
// Prints the milliseconds from the bytes in memory to its document object, or
// "error" when it gives up. The package is looked up through NODE_PATH.
'use strict'
const fs = require('fs')
const iconv = require('iconv-lite')
const parse = require('rtf-parser')

// The package throws on a symbol font (\fcharset2), whose code page iconv-lite
// does not know; every list bullet of Word's is in one. Such text is read as
// Latin-1 instead, so that the run measures the parse and not the throw.
const decode = iconv.decode
iconv.decode = (bytes, encoding, options) =>
  iconv.encodingExists(encoding) ? decode(bytes, encoding, options) : decode(bytes, 'latin1', options)

process.on('uncaughtException', () => {
  console.log('error')
  process.exit(0)
})

const text = fs.readFileSync(process.argv[2]).toString('latin1')
const start = process.hrtime.bigint()
parse.string(text, (err) => {
  const ms = Number(process.hrtime.bigint() - start) / 1e6
  console.log(err ? 'error' : ms.toFixed(1))
})
